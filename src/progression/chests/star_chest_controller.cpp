/*
 * Collects the stars of passed levels into a saved count that never grows past the target. Once
 * the profile is ready, its PassLevelEvent leads to PassLevelEventHandler, which adds the
 * profile's star count. Each change is written to the preferences before ChangeChestEvent is
 * raised, so listeners find the stored value up to date.
 */
#include "progression/chests/star_chest_controller.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"

namespace qv {

StarChestController* StarChestController::Instance() {
    return CurrentService<StarChestController>();
}

void StarChestController::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void StarChestController::OnDestroy() {
    // The subscribed handler captures this, so the link has to be cut before the component goes
    // away.
    profile_.Disconnect();
}

void StarChestController::Start() {
    if (duplicate_) return;
    Validate();
    LoadStarsInChest();
    // The chest fills from the levels the profile passes, once the profile has loaded.
    GetRuntime().Services().WhenReady<MatchPlayer>(*this, [this](MatchPlayer& profile) {
        // The handler reads the profile back through this link, so it is bound before the event
        // can fire.
        profile_.Bind(&profile);
        profile_.Add(profile.PassLevelEvent, [this] { PassLevelEventHandler(); });
        started_ = true;
        GetRuntime().Services().MarkReady(this);
    });
}

void StarChestController::Validate() {
    targetStarsCount = std::max(targetStarsCount, kMinStarsTarget);
}

void StarChestController::LoadStarsInChest() {
    starsInChest_ = PlayerPrefs::GetInt(starsCommitSaveKey, 0);
    LoadChestEvent(starsInChest_, targetStarsCount);
}

void StarChestController::AddLevelStarsInChest(int stars) {
    // The sum is taken in a wider type so it cannot overflow before the clamp. With a target of
    // 30, 28 stars plus 3 gives 31 and is stored as 30; a negative sum is stored as 0.
    const long long sum = static_cast<long long>(starsInChest_) + stars;
    starsInChest_ = static_cast<int>(std::clamp<long long>(sum, 0, targetStarsCount));
    PlayerPrefs::SetInt(starsCommitSaveKey, starsInChest_);
    ChangeChestEvent(starsInChest_, targetStarsCount);
}

void StarChestController::PassLevelEventHandler() {
    if (MatchPlayer* profile = profile_.Profile()) AddLevelStarsInChest(profile->StarCount());
}

void StarChestController::ResetData() {
    starsInChest_ = 0;
    PlayerPrefs::SetInt(starsCommitSaveKey, 0);
    ChangeChestEvent(0, targetStarsCount);
}

}  // namespace qv
