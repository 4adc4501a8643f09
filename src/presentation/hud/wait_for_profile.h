#pragma once
// Displays of the profile start before or after it; they wait for it frame by frame (tested
// before each wait) until it has loaded.

#include "platform/object_ref.h"
#include "platform/routine.h"
#include "progression/profile/match_player.h"

namespace qv {

// The configured profile, else the scene's one, once it has loaded; nullptr before.
inline MatchPlayer* LoadedProfile(const Ref<MatchPlayer>& configured) {
    MatchPlayer* p = configured ? configured.Get() : MatchPlayer::Instance();
    return p && p->Loaded() ? p : nullptr;
}

inline Routine WaitForProfile(Ref<MatchPlayer> configured) {
    while (!LoadedProfile(configured)) co_await WaitForEndOfFrame{};
}

}  // namespace qv
