// The windows installed on the real level scene: the mission window holds play back until the
// player presses Play, and while it is up a press on the play field never reaches the touch pad.

#include <gtest/gtest.h>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/objects/main_object.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/windows/level_windows_setup.h"
#include "presentation/windows/mission_window_controller.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {
namespace {

constexpr float kFrame = 1.0f / 35.0f;

// Follows one player through the start of a level: a press on the field is blocked by the window,
// a click on Play closes it, and the same press then reaches the touch pad.
TEST(LevelSceneWindowsTest, MissionWindowHoldsPlayAndTakesThePointer) {
    const std::string content = QV_SOURCE_CONTENT;
    // The catalog comes first because reading the level list needs it.
    auto catalog = LoadCatalogFile(content + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    auto levels = LoadLevelListFile(content + "/levels.json", catalog.value());
    ASSERT_TRUE(levels) << levels.error();
    {
        // The runtime lives in an inner block, so the whole scene is destroyed before the static
        // state is reset below.
        Runtime rt;
        // This flag is static and outlives the runtime, so it is set before the scene is built and
        // put back at the end; otherwise later tests in the process would inherit it.
        GameBoard::showLevelMission() = true;
        LevelSceneConfig config;
        config.levels = levels.value();
        config.saveData = false;
        LevelScene scene = BuildLevelScene(rt, config);
        LevelWindowsSettings settings;
        settings.player = scene.player;
        settings.winController = scene.winController;
        settings.board = &scene.board->gameObject();
        LevelWindows windows = InstallLevelWindows(rt, settings);
        // The windows can be made only after the scene, whose player and board they take, so the
        // board gets its templates here, before the first step.
        scene.board->popups = windows.popups;
        scene.board->missionWindow = windows.missionWindow;
        scene.board->almostPU = windows.almostPU;

        // Twenty frames at 35 per second are about 0.57 s, enough for the window to finish
        // opening.
        for (int i = 0; i < 20; ++i) rt.Step(kFrame);
        auto* mission = rt.FindObjectOfType<MissionWindowController>();
        ASSERT_NE(mission, nullptr);
        EXPECT_TRUE(mission->IsVisible());
        EXPECT_FALSE(scene.board->Started());

        // A press low on the screen, where the launcher's aim would take it.
        const Vector2 field{270.0f, 60.0f};
        rt.GetInput().SetPointer(true, field);
        rt.Step(kFrame);
        EXPECT_FALSE(scene.touchPad->IsTouched()) << "the window's dimmer takes the press";
        // Releases the pointer so that the press on the button below counts as a new one.
        rt.GetInput().SetPointer(false, field);
        rt.Step(kFrame);

        Button* play = mission->gameObject().FindChild("PlayButton")->GetComponent<Button>();
        Vector2 at = play->rectTransform().ScreenRect().Center();
        rt.GetInput().SetPointer(true, at);
        rt.Step(kFrame);
        rt.GetInput().SetPointer(false, at);
        // Bounded at 2000 frames, about 57 s of game time, so a level that never starts fails the
        // test instead of hanging it.
        for (int i = 0; i < 2000 && !scene.board->Started(); ++i) rt.Step(kFrame);
        EXPECT_TRUE(scene.board->Started()) << "play begins once the mission window has gone";
        EXPECT_TRUE(windows.gui->HasNoPopUp());

        rt.GetInput().SetPointer(true, field);
        rt.Step(kFrame);
        EXPECT_TRUE(scene.touchPad->IsTouched()) << "with the window gone the press reaches the play field";
        rt.GetInput().SetPointer(false, field);
        rt.Step(kFrame);
    }
    GameBoard::showLevelMission() = false;
    GameEvents::ClearAll();
}

}  // namespace
}  // namespace qv
