#pragma once
// What the outside services put on the level map besides the player badge (AddPlayerBadge), in one
// call: the analytics check element, the scene's banner setting and an interstitial placement.

#include "presentation/services/banner_control.h"

namespace qv {

class GameObject;

struct MapServicesContext {
    // The map's canvas object.
    GameObject* canvas = nullptr;
    BannerState banner = BannerState::Hide;
    // An interstitial on every n-th opening of the map in a run (0: none), not on the first.
    int interstitialStartsPerShow = 4;
};

void InstallMapServices(const MapServicesContext& context);

}  // namespace qv
