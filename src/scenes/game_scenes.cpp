#include "scenes/game_scenes.h"

#include <algorithm>

#include "levelplay/board/game_board.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/result/win_controller.h"
#include "platform/runtime.h"
#include "presentation/hud/gui_booster_helper.h"
#include "presentation/hud/level_hud_setup.h"
#include "presentation/input/keyboard_aim.h"
#include "presentation/shell/pauser.h"
#include "presentation/sound/level_sounds.h"
#include "presentation/sound/sound_master.h"
#include "presentation/sound/settings_window.h"
#include "presentation/sound/sound_master_setup.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/windows/booster_shop_window.h"
#include "presentation/windows/level_windows_setup.h"
#include "shooting/boosters/booster.h"
#include "shooting/character/game_character.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "presentation/touch/touch_pad.h"

namespace qv {

namespace {

LevelScene gActiveLevel;
bool gHaveLevel = false;

// A round button in the bottom-right corner that opens the settings window over the level.
void AddSettingsButton(Runtime& rt, Canvas& canvas, const GameScenesOptions& options) {
    constexpr float kSize = 64.0f, kMargin = 14.0f;
    RectTransform& rect = CreateUIElement(rt, "SettingsButton", canvas.gameObject(), {kSize, kSize});
    rect.Anchor({1.0f, 0.0f}, {kSize, kSize}, {-kSize / 2 - kMargin, kSize / 2 + kMargin});
    GameObject& g = rect.gameObject();
    auto* image = g.AddComponent<UIImage>();
    image->sprite = LookupSprite("button_blue");
    auto* button = g.AddComponent<Button>();
    button->targetGraphic = image;
    auto* label = CreateUIElement(rt, "Gear", g, {kSize, kSize}).gameObject().AddComponent<UIText>();
    label->text = "\u2699";
    label->fontSize = 40.0f;
    label->bold = true;
    Runtime* runtime = &rt;
    // The settings window draws on a canvas of its own above the level; one at a time.
    auto open = std::make_shared<Ref<GameObject>>();
    SettingsWindowSettings settings;
    settings.onSymbolsChanged = options.onSymbolsChanged;
    button->onClick.Add([runtime, open, settings] {
        if (*open) return;
        *open = MakeSettingsWindow(*runtime, settings).Instantiate(nullptr);
    });
}

// Keyboard aim, the head-up display and the level's sounds.
void AddLevelPresentation(Runtime& rt, const LevelScene& scene, const GameScenesOptions& options) {
    GameObject& presentation = rt.CreateObject("LevelPresentation");
    // P pauses and resumes the level.
    presentation.AddComponent<Pauser>();
    auto* aim = presentation.AddComponent<KeyboardAim>();
    aim->touchPad = scene.touchPad;
    aim->shooter = scene.shooter;
    // The sound manager lives across scenes and plays the music; the level adds its effects.
    if (options.sounds) CreateSoundMaster(rt, *options.sounds);
    auto* sounds = presentation.AddComponent<LevelSounds>();
    sounds->shooter = scene.shooter;
    sounds->winController = scene.winController;
    sounds->sounds = options.sounds;
    sounds->playMusic = SoundMaster::Instance() == nullptr;
    LevelHudSettings hudSettings;
    // The header ends just above the ceiling row of bubbles (83 design pixels from the top).
    hudSettings.headerHeight = 80.0f;
    // A booster button each in the bottom-left corner; "+" opens its shop.
    hudSettings.createBoosterButton = MakeBoosterButtonFactory(BoosterShopWindows());
    LevelHud hud = BuildLevelHud(rt, scene.player, scene.winController, hudSettings);
    scene.board->header = hud.HeaderActivity();
    scene.board->footer = hud.FooterActivity();
    if (hud.canvas) AddSettingsButton(rt, *hud.canvas, options);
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
    // The mission window offers the level's characters to choose from.
    settings.levelCharacters = [runtime] {
        std::vector<MissionCharacter> characters;
        for (GameCharacter* c : runtime->FindObjectsOfType<GameCharacter>(true)) {
            characters.push_back({&c->gameObject(), c->guiImage, c->Available()});
        }
        return characters;
    };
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
    AddLevelPresentation(rt, gActiveLevel, options);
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
