/*
 * Compares one fixed level with the player's progress and opens it only when that progress has
 * reached it. Start waits for the profile before nextLevel is computed; Update and MoveToScene
 * then both test LevelSelected against it.
 */
#include "progression/map/level_select_map.h"

#include "levelplay/board/game_board.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/profile/match_player.h"

namespace qv {

void LevelSelectMap::Start() {
    GetRuntime().Services().WhenReady<MatchPlayer>(*this, [this](MatchPlayer& p) { ShowNextLevel(p); });
}

void LevelSelectMap::ShowNextLevel(const MatchPlayer& profile) {
    // Indices start at 0 and captions at 1: a top passed index of 4 gives nextLevel 5 and the
    // caption "Level 6".
    nextLevel = profile.TopPassedLevel() + 1;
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
    // With nextLevel 5, level 6 stops here, while 5 and below go on and replace CurrentLevel with
    // the chosen level.
    if (MatchPlayer::CurrentLevel() < LevelSelected) return;
    MatchPlayer::CurrentLevel() = LevelSelected;
    GameBoard::showLevelMission() = true;
    if (loadScene) loadScene(sceneID);
}

}  // namespace qv
