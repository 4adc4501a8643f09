#include "progression/map/level_select_map.h"

#include "levelplay/board/game_board.h"
#include "platform/log.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/profile/match_player.h"

namespace qv {

void LevelSelectMap::Start() { StartRoutine(WaitForProfile()); }

Routine LevelSelectMap::WaitForProfile() {
    while (!MatchPlayer::Instance()) co_await WaitForEndOfFrame{};
    nextLevel = MatchPlayer::Instance()->TopPassedLevel() + 1;
    if (UIText* caption = levelNumber.Get()) caption->text = prefix + std::to_string(nextLevel + 1);
}

void LevelSelectMap::Update() {
    Log::Debug("nextLevel ", nextLevel, " LevelSelected ", LevelSelected);
    if (nextLevel < LevelSelected) {
        if (UIImage* image = ButtonNormal.Get()) image->sprite = ButtonGrey;
    }
}

void LevelSelectMap::MoveToScene(int sceneID) {
    MatchPlayer::CurrentLevel() = nextLevel;
    Log::Debug("MatchPlayer.CurrentLevel ", MatchPlayer::CurrentLevel(), "nextLevel ", nextLevel);
    if (MatchPlayer::CurrentLevel() < LevelSelected) return;
    MatchPlayer::CurrentLevel() = LevelSelected;
    GameBoard::showLevelMission() = true;
    if (loadScene) loadScene(sceneID);
}

}  // namespace qv
