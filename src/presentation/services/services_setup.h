#pragma once
// One call that gives the program its outside services, on one object kept across scenes: the
// advertising service with our own network, the social login with our own login dialog, and the
// analytics start-up check. The analytics back end itself is installed by the program
// (Analytics::SetService) before this call.

#include "presentation/services/local_ads_provider.h"

namespace qv {

class AdsControl;
class FBholder;
class LocalSocialProvider;
class Runtime;

struct OutsideServicesSettings {
    LocalAdsSettings ads;
    // The rewarded-video slots: the almost-lost window asks for "RV_5_Moves", the life shop for
    // "RV_1_Live", the coin shop for "RV_Coins"; anything asking for "default" gets the first.
    bool withRewardedSlots = true;
    // Interstitials only when the player turned them on in the settings.
    bool interstitialsByChoice = false;
};

struct OutsideServices {
    AdsControl* ads = nullptr;
    LocalAdsProvider* adsNetwork = nullptr;
    FBholder* login = nullptr;
    LocalSocialProvider* socialNetwork = nullptr;
};

OutsideServices InstallOutsideServices(Runtime& rt, const OutsideServicesSettings& settings = {});

}  // namespace qv
