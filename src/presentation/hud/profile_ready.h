#pragma once
// Displays of the profile are made before or after it; they act once it has loaded.

#include <functional>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"

namespace qv {

// The configured profile, else the scene's one, once it has loaded; nullptr before.
inline MatchPlayer* LoadedProfile(const Ref<MatchPlayer>& configured) {
    MatchPlayer* p = configured ? configured.Get() : MatchPlayer::Instance();
    return p && p->Loaded() ? p : nullptr;
}

// Runs then with LoadedProfile(configured): at once when it has loaded, else when the scene's
// profile has, unless owner is gone by then.
inline void WhenProfileLoaded(Component& owner, Ref<MatchPlayer> configured,
                              std::function<void(MatchPlayer&)> then) {
    if (MatchPlayer* p = LoadedProfile(configured)) {
        then(*p);
        return;
    }
    owner.GetRuntime().Services().WhenReady<MatchPlayer>(owner, [configured, then](MatchPlayer&) {
        if (MatchPlayer* p = LoadedProfile(configured)) then(*p);
    });
}

}  // namespace qv
