#include "scenes/game_scenes.h"

#include <algorithm>

#include "levelplay/board/game_board.h"
#include "levelplay/data/game_construct_set.h"
#include "platform/runtime.h"
#include "presentation/tween/tween_ext.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"

namespace qv {

namespace {

LevelScene gActiveLevel;
bool gHaveLevel = false;

// After the victory or failure, the next level or the same one again.
constexpr float kResultPauseSeconds = 2.5f;

void BuildLevel(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels) {
    LevelSceneConfig config;
    config.levels = levels;
    gActiveLevel = BuildLevelScene(rt, config);
    gHaveLevel = true;
    Runtime* runtime = &rt;
    int count = levels ? levels->LevelCount() : 1;
    gActiveLevel.popups->onShow = [runtime, count](const std::string& description) {
        bool won = description == "victory";
        GameObject& waiter = runtime->CreateObject("ResultPause");
        TweenExt::DelayAction(&waiter, kResultPauseSeconds, [runtime, won, count] {
            if (won) MatchPlayer::CurrentLevel = std::min(MatchPlayer::CurrentLevel + 1, count - 1);
            runtime->LoadScene(SceneIndex::Level);
        });
    };
}

}  // namespace

void RegisterGameScenes(Runtime& rt, std::shared_ptr<GameConstructSet> levels) {
    auto build = [levels](Runtime& r) { BuildLevel(r, levels); };
    rt.Scenes().Register(SceneIndex::Level, "level", build);
    rt.Scenes().Register(SceneIndex::NextLevel, "level from map", build);
}

int FirstSceneIndex() { return SceneIndex::Level; }

const LevelScene* ActiveLevelScene() {
    return gHaveLevel && gActiveLevel.board && Exists(gActiveLevel.board) ? &gActiveLevel : nullptr;
}

}  // namespace qv
