#include "scenes/game_scenes.h"

#include <algorithm>

#include "art/sounds.h"
#include "levelplay/board/game_board.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/result/win_controller.h"
#include "platform/object_ref.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/effects/add_level_hints.h"
#include "presentation/hud/gui_booster_helper.h"
#include "presentation/hud/level_hud_setup.h"
#include "presentation/hud/limit_warning.h"
#include "presentation/input/keyboard_aim.h"
#include "presentation/input/launcher_keys.h"
#include "presentation/meta/level_meta_setup.h"
#include "presentation/shell/install_shell.h"
#include "presentation/shell/pauser.h"
#include "presentation/shell/quit_level.h"
#include "presentation/sound/level_sounds.h"
#include "presentation/sound/settings_window.h"
#include "presentation/sound/sound_components.h"
#include "presentation/sound/sound_master.h"
#include "presentation/sound/sound_master_setup.h"
#include "presentation/tutorial/tutorial_popups.h"
#include "presentation/tutorial/tutorial_topics.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/windows/booster_shop_window.h"
#include "presentation/windows/level_windows_setup.h"
#include "progression/map/progress_captions.h"
#include "progression/profile/match_player.h"
#include "scenes/after_last_scene.h"
#include "scenes/level_scene.h"
#include "scenes/map_scene.h"
#include "scenes/scene_parts.h"
#include "scenes/start_scene.h"
#include "shooting/boosters/booster.h"
#include "shooting/character/game_character.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {

namespace {

// What the program's scenes keep per runtime: the scene to open first and the level scene built last.
struct GameScenesState {
    int firstScene = SceneIndex::Start;
    LevelScene activeLevel;
    // Alive only while the level's scene is: the scene's objects are gone once the next scene loads,
    // and asking a freed object whether it lives would read freed memory.
    Ref<GameBoard> activeBoard;
};

GameScenesState& State(Runtime& rt) {
    return rt.Services().Get<GameScenesState>();
}

// A button in the bottom-right corner, above the settings, that asks whether to leave the level
// (leaving costs a life); Escape presses it.
void AddLeaveButton(Runtime& rt, Canvas& canvas) {
    Button* leave = AddPictureButton(rt, canvas.gameObject(), "LeaveButton", "\u2716", "button_red", {64, 64},
                                     {1.0f, 0.0f}, {-46, 124}, 34.0f);
    auto* quit = leave->gameObject().AddComponent<QuitLevel>();
    Ref<QuitLevel> q(quit);
    leave->onClick.Add([q] {
        if (q) q->Show();
    });
    MarkShortcut(leave, Key::Escape);
}

// "Level: 6" along the bottom edge, under the launcher, so the number stays in sight during play.
void AddLevelCaption(Runtime& rt, Canvas& canvas) {
    UIText* text =
        AddLabel(rt, canvas.gameObject(), "LevelCaption", "", 20.0f, {0.5f, 0.0f}, {0, 22}, {200, 30});
    auto* caption = text->gameObject().AddComponent<CurrentLevelText>();
    caption->_title = text;
}

// A button above the leave button that pauses the level, as P does. That corner is below the aim's
// reach and below every bubble, so it takes no press meant for the board.
void AddPauseButton(Runtime& rt, Canvas& canvas, Pauser& pauser) {
    Button* pause = AddPictureButton(rt, canvas.gameObject(), "PauseButton", "\u275A\u275A", "button_blue",
                                     {64, 64}, {1.0f, 0.0f}, {-46, 202}, 26.0f);
    Ref<Pauser> p(&pauser);
    pause->onClick.Add([p] {
        if (p) p->Pause();
    });
}

// Keyboard aim, the head-up display and the level's sounds.
void AddLevelPresentation(Runtime& rt, const LevelScene& scene, const GameScenesOptions& options) {
    GameObject& presentation = rt.CreateObject("LevelPresentation");
    // P and the pause button pause the level behind the pause window.
    auto* pauser = presentation.AddComponent<Pauser>();
    auto* aim = presentation.AddComponent<KeyboardAim>();
    aim->touchPad = scene.touchPad;
    aim->shooter = scene.shooter;
    // The swap, booster and character keys: what the launcher and the footer buttons do.
    auto* launcherKeys = presentation.AddComponent<LauncherKeys>();
    launcherKeys->touchPad = scene.touchPad;
    launcherKeys->shooter = scene.shooter;
    // The sound manager lives across scenes and plays the music; the level adds its effects.
    if (options.sounds) CreateSoundMaster(rt, *options.sounds);
    AddSceneSounds(rt, options);
    auto* sounds = presentation.AddComponent<LevelSounds>();
    sounds->shooter = scene.shooter;
    sounds->winController = scene.winController;
    sounds->sounds = options.sounds;
    sounds->playMusic = SoundMaster::Instance() == nullptr;
    LevelHudSettings hudSettings;
    // The header ends just above the ceiling row of bubbles (83 design pixels from the top).
    hudSettings.headerHeight = 80.0f;
    // The header covers the two service rows; below it the grid keeps eleven rows of bubbles in
    // view, so even the tallest board starts with its ceiling row showing.
    scene.board->visibleRowsCount = MatchGrid::serviceRowsCount + 11;
    // A booster button each in the bottom-left corner; "+" opens its shop.
    hudSettings.createBoosterButton = MakeBoosterButtonFactory(BoosterShopWindows());
    LevelHud hud = BuildLevelHud(rt, scene.player, scene.winController, hudSettings);
    scene.board->header = hud.HeaderActivity();
    scene.board->footer = hud.FooterActivity();
    // The warning blip when five moves or thirty seconds are left.
    if (options.sounds && hud.warning) {
        if (PlaySound* blip = hud.warning->sound.Get()) blip->clip = options.sounds->FindSound("bounce");
    }
    if (hud.canvas) {
        pauser->openSettings = AddSettingsButton(rt, *hud.canvas, options, {1.0f, 0.0f}, {-46, 46});
        AddLeaveButton(rt, *hud.canvas);
        AddLevelCaption(rt, *hud.canvas);
        AddPauseButton(rt, *hud.canvas, *pauser);
        // How to play, on the first three levels.
        AddLevelHints(rt, *hud.canvas);
    }
    presentation.AddComponent<KeyboardShortcuts>();
    // The boosters, the launcher and the level's buttons lie along the bottom edge.
    SetSceneBanner(rt, false);
    // Meta-game: the quests in play count this level's events; the star chest takes its stars.
    InstallLevelMetaCounting(rt);
}

// Scene changes from the level windows go through the loading window; "next level" past the last
// level of the list leads to the scene after the last level.
std::function<void(int)> LevelSceneLoad(Runtime& rt, std::shared_ptr<GameConstructSet> levels) {
    auto load = SceneLoadFunction(rt);
    return [load, levels](int buildIndex) {
        if (buildIndex == SceneIndex::Level && levels && MatchPlayer::CurrentLevel() >= levels->LevelCount())
            buildIndex = SceneIndex::AfterLastLevel;
        load(buildIndex);
    };
}

// The mission, victory, failure and almost-lost windows through the popup controller.
void InstallWindows(Runtime& rt, LevelScene& scene, const std::shared_ptr<GameConstructSet>& levels,
                    const GameScenesOptions& options) {
    LevelWindowsSettings settings;
    settings.player = scene.player;
    settings.winController = scene.winController;
    settings.board = &scene.board->gameObject();
    Runtime* runtime = &rt;
    settings.loadScene = LevelSceneLoad(rt, levels);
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
    // What this level is the first to show gets its card once the mission window is closed.
    if (options.showTutorials && levels && levels->gOSet) {
        std::vector<std::string> topics;
        if (auto level = levels->GetLevelConstructSet(MatchPlayer::CurrentLevel()))
            topics = LevelTopics(*level, *levels->gOSet, MatchPlayer::CurrentLevel());
        auto* cards = scene.board->gameObject().AddComponent<TutorialCards>();
        cards->Wrap(windows.popups, std::move(topics), windows.missionWindow.name);
        scene.board->popups = cards->Popups();
    }
    scene.board->missionWindow = windows.missionWindow;
    scene.board->almostPU = windows.almostPU;
    // The booster shop opens through the same window controller.
    IPopups* popups = windows.popups;
    Booster::CreateWindow() = [popups](const Template& window) { popups->CreateWindow(window); };
}

void BuildLevel(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                const GameScenesOptions& options) {
    LevelSceneConfig config;
    config.levels = levels;
    InstallShell(rt);
    GameScenesState& state = State(rt);
    state.activeLevel = BuildLevelScene(rt, config);
    state.activeBoard = Ref<GameBoard>(state.activeLevel.board);
    AddLevelPresentation(rt, state.activeLevel, options);
    InstallWindows(rt, state.activeLevel, levels, options);
}

// What a level shows first: its background (a large picture) and then the catalog's bubbles,
// overlays and boosters.
std::vector<std::vector<std::string>> LevelPictures(const std::shared_ptr<GameConstructSet>& levels) {
    GameObjectsSet* catalog = levels ? levels->GOSet() : nullptr;
    if (!catalog) return {};
    std::vector<std::vector<std::string>> pictures;
    if (auto level = levels->GetLevelConstructSet(MatchPlayer::CurrentLevel())) {
        if (const std::string* background = catalog->GetBackGround(level->BackGround()))
            pictures.push_back({*background});
    }
    std::vector<std::string> small;
    for (const auto& k : catalog->MainObjects()) small.push_back(k.picture);
    for (const auto& k : catalog->OverlayObjects()) small.push_back(k.picture);
    for (const auto& b : catalog->BoosterObjects()) {
        if (b) small.push_back(b->GuiImage());
    }
    pictures.push_back(std::move(small));
    return pictures;
}

}  // namespace

void RegisterGameScenes(Runtime& rt, std::shared_ptr<GameConstructSet> levels, GameScenesOptions options) {
    State(rt).firstScene = options.firstScene;
    // The map asks for the mission window when it opens a level; a level opened directly (a
    // scripted run) follows the options.
    GameBoard::showLevelMission() = options.showMissionWindow;
    auto build = [levels, options](Runtime& r) { BuildLevel(r, levels, options); };
    rt.Scenes().Register(SceneIndex::Start, "start", [levels, options](Runtime& r) {
        InstallShell(r);
        BuildStartScene(r, levels, options);
    });
    rt.Scenes().Register(SceneIndex::Map, "map", [levels, options](Runtime& r) {
        InstallShell(r);
        BuildMapScene(r, levels, options);
    });
    rt.Scenes().Register(SceneIndex::Level, "level", build);
    rt.Scenes().Register(SceneIndex::AfterLastLevel, "after last level", [levels, options](Runtime& r) {
        InstallShell(r);
        BuildAfterLastScene(r, levels, options);
    });
    rt.Scenes().Register(SceneIndex::NextLevel, "level from map", build);
    const int levelCount = levels ? levels->LevelCount() : 0;
    rt.Scenes().SetPreparation(SceneIndex::Map,
                               [levelCount](Runtime&) { return PaintAhead(MapPictures(levelCount)); });
    for (int level : {SceneIndex::Level, SceneIndex::NextLevel})
        rt.Scenes().SetPreparation(level, [levels](Runtime&) { return PaintAhead(LevelPictures(levels)); });
}

int FirstSceneIndex() {
    return CurrentState<GameScenesState>().firstScene;
}

const LevelScene* ActiveLevelScene() {
    const GameScenesState& s = CurrentState<GameScenesState>();
    return s.activeBoard ? &s.activeLevel : nullptr;
}

}  // namespace qv
