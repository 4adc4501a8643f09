#include "progression/map/next_level_button.h"

#include "levelplay/data/game_construct_set.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/ui_text.h"
#include "progression/analytics_log.h"
#include "progression/lives/life_shop_message.h"
#include "progression/profile/match_player.h"

namespace qv {

void NextLevelButton::Start() {
    GetRuntime().Services().WhenReady<MatchPlayer>(*this, [this](MatchPlayer& p) { ShowNextLevel(p); });
}

void NextLevelButton::ShowNextLevel(const MatchPlayer& profile) {
    nextLevel = profile.TopPassedLevel() + 1;
    // The caption counts from 1 like every level number the player sees.
    if (UIText* caption = levelNumber.Get())
        caption->text = AllPassed() ? allPassedCaption : prefix + std::to_string(nextLevel + 1);
}

bool NextLevelButton::AllPassed() const {
    const auto levels = GameConstructSet::Instance();
    // The last level is the list's last: its index is one below the count.
    return nextLevel >= (levels ? levels->LevelCount() : kLevelCount);
}

void NextLevelButton::Click() {
    MatchPlayer::CurrentLevel() = nextLevel;
    Log::Debug("CurrentLevel", MatchPlayer::CurrentLevel());
    if (AllPassed()) {
        if (loadScene) loadScene(kAfterLastLevelScene);
        return;
    }
    if (!CheckLifeToEnterLevel(MatchPlayer::Instance(), messages)) return;
    if (loadScene) loadScene(kLevelFromMapScene);
    Analytics::LogEvent(analytics, "LevelStartedHome", {{"nextLevel", nextLevel}});
}

}  // namespace qv
