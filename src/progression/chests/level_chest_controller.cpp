/*
 * Hands out a chest for every block of passed levels by comparing the profile's progress with a
 * saved target. Awake claims the service slot, Start loads the target and then waits for the
 * profile before reporting ready. Later target changes are saved first and announced through
 * ChangeChestEvent afterwards.
 */
#include "progression/chests/level_chest_controller.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/saturating.h"
#include "progression/profile/match_player.h"

namespace qv {

LevelChestController* LevelChestController::Instance() {
    return CurrentService<LevelChestController>();
}

void LevelChestController::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        // Start tests this flag, so a second instance neither loads the target nor marks itself
        // ready.
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void LevelChestController::Start() {
    if (duplicate_) return;
    Validate();
    Load();
    // The chest counts passed levels: it is ready once the profile has read them.
    GetRuntime().Services().WhenReady<MatchPlayer>(*this, [this](MatchPlayer&) {
        // Set before MarkReady, so whoever that call wakes already sees IsStarted as true.
        started_ = true;
        GetRuntime().Services().MarkReady(this);
    });
}

int LevelChestController::CurrentLevel() const {
    const MatchPlayer* profile = MatchPlayer::Instance();
    // The top passed level counts from zero: a top level of 4 means 5 passed levels.
    return profile ? profile->TopPassedLevel() + 1 : 0;
}

void LevelChestController::Validate() {
    targetIncrementCount = std::max(targetIncrementCount, kMinTargetIncrement);
}

void LevelChestController::Load() {
    levelTarget_ = PlayerPrefs::GetInt(targetCommitSaveKey, targetIncrementCount);
    // A damaged target below one block would hand out a chest at every start.
    if (levelTarget_ < targetIncrementCount) levelTarget_ = targetIncrementCount;
    LoadChestEvent(CurrentLevel(), levelTarget_);
}

void LevelChestController::SetNextTarget() {
    // With blocks of 20, a target of 20 becomes 40; near the int limit the sum saturates instead
    // of wrapping negative.
    levelTarget_ = SaturatingAdd(levelTarget_, targetIncrementCount);
    PlayerPrefs::SetInt(targetCommitSaveKey, levelTarget_);
    ChangeChestEvent(CurrentLevel(), levelTarget_);
}

void LevelChestController::ResetChest() {
    levelTarget_ = targetIncrementCount;
    PlayerPrefs::SetInt(targetCommitSaveKey, levelTarget_);
    ChangeChestEvent(CurrentLevel(), levelTarget_);
}

}  // namespace qv
