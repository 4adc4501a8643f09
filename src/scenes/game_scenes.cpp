#include "scenes/game_scenes.h"

#include <algorithm>

#include "levelplay/board/game_board.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/result/win_controller.h"
#include "platform/runtime.h"
#include "presentation/hud/level_header.h"
#include "presentation/hud/level_result_banner.h"
#include "presentation/input/keyboard_aim.h"
#include "presentation/sound/level_sounds.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "presentation/touch/touch_pad.h"

namespace qv {

namespace {

LevelScene gActiveLevel;
bool gHaveLevel = false;

// The header strip sits over the service rows, above the ceiling row of bubbles.
constexpr float kHeaderStripHeight = 0.85f;

// Keyboard aim, header, result banner and sounds of the level.
void AddLevelPresentation(Runtime& rt, const LevelScene& scene, int levelCount) {
    GameObject& hud = rt.CreateObject("LevelPresentation");
    auto* aim = hud.AddComponent<KeyboardAim>();
    aim->touchPad = scene.touchPad;
    aim->shooter = scene.shooter;
    auto* sounds = hud.AddComponent<LevelSounds>();
    sounds->shooter = scene.shooter;
    sounds->winController = scene.winController;
    auto* header = hud.AddComponent<LevelHeaderText>();
    header->player = scene.player;
    header->winController = scene.winController;
    header->stripHeight = kHeaderStripHeight;
    // Three captions share one line of a 5.6-unit wide view.
    header->fontSize = 0.28f;
    header->targetFontSize = 0.24f;
    auto* banner = hud.AddComponent<LevelResultBanner>();
    banner->player = scene.player;
    banner->winController = scene.winController;
    Runtime* runtime = &rt;
    // After a win the next level, after a loss the same one again.
    banner->onContinue = [runtime] { runtime->LoadScene(SceneIndex::Level); };
    Ref<LevelResultBanner> bannerRef(banner);
    scene.popups->onShow = [bannerRef, levelCount](const std::string& description) {
        if (description == "victory") MatchPlayer::CurrentLevel = std::min(MatchPlayer::CurrentLevel + 1, levelCount - 1);
        if (bannerRef) bannerRef->Show(description);
    };
}

void BuildLevel(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels) {
    LevelSceneConfig config;
    config.levels = levels;
    gActiveLevel = BuildLevelScene(rt, config);
    gHaveLevel = true;
    AddLevelPresentation(rt, gActiveLevel, levels ? levels->LevelCount() : 1);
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
