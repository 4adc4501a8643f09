#include "scenes/game_scenes.h"

#include <algorithm>

#include "levelplay/board/game_board.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/result/win_controller.h"
#include "platform/runtime.h"
#include "presentation/hud/level_header.h"
#include "presentation/input/keyboard_aim.h"
#include "presentation/sound/level_sounds.h"
#include "presentation/windows/level_windows_setup.h"
#include "shooting/boosters/booster.h"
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

// Keyboard aim, header and sounds of the level.
void AddLevelPresentation(Runtime& rt, const LevelScene& scene) {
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
}

// The mission, victory, failure and almost-lost windows through the popup controller. The map
// and the scene after the last level do not exist yet, so every scene change opens a level.
void InstallWindows(Runtime& rt, LevelScene& scene, const GameScenesOptions& options) {
    LevelWindowsSettings settings;
    settings.player = scene.player;
    settings.winController = scene.winController;
    settings.board = &scene.board->gameObject();
    Runtime* runtime = &rt;
    settings.loadScene = [runtime](int) { runtime->LoadScene(SceneIndex::Level); };
    LevelWindows windows = InstallLevelWindows(rt, settings);
    scene.board->popups = windows.popups;
    scene.board->missionWindow = windows.missionWindow;
    scene.board->almostPU = windows.almostPU;
    // The booster shop opens through the same window controller.
    IPopups* popups = windows.popups;
    Booster::CreateWindow = [popups](const Template& window) { popups->CreateWindow(window); };
    // Until the map opens levels, every level starts with its mission window.
    GameBoard::showLevelMission = options.showMissionWindow;
}

void BuildLevel(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels, const GameScenesOptions& options) {
    LevelSceneConfig config;
    config.levels = levels;
    gActiveLevel = BuildLevelScene(rt, config);
    gHaveLevel = true;
    AddLevelPresentation(rt, gActiveLevel);
    InstallWindows(rt, gActiveLevel, options);
}

}  // namespace

void RegisterGameScenes(Runtime& rt, std::shared_ptr<GameConstructSet> levels, GameScenesOptions options) {
    auto build = [levels, options](Runtime& r) { BuildLevel(r, levels, options); };
    rt.Scenes().Register(SceneIndex::Level, "level", build);
    rt.Scenes().Register(SceneIndex::NextLevel, "level from map", build);
}

int FirstSceneIndex() { return SceneIndex::Level; }

const LevelScene* ActiveLevelScene() {
    return gHaveLevel && gActiveLevel.board && Exists(gActiveLevel.board) ? &gActiveLevel : nullptr;
}

}  // namespace qv
