// While a window, message, advertisement or dialog is up, the keys and the pointer reach only its
// own controls: nothing behind it is pressed, aimed, fired, scrolled or paused.
#include "tests/assembled/assembled_game.h"

#include <string>
#include <vector>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_enums.h"
#include "levelplay/result/win_controller.h"
#include "platform/ui/scroll_rect.h"
#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv::assembled {
namespace {

class ModalInput : public AssembledGame {
protected:
    // Into level 1 from the map, past its mission window.
    void PlayLevel() {
        StartAt(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        Click("MissionWindow/PlayButton");
        ASSERT_TRUE(RunUntilNoWindow());
        Seconds(1.0f);  // the grid scrolls into view
        shots_ = 0;
        ActiveLevelScene()->shooter->ShootEvent.Add([this] { ++shots_; });
    }
    int ShotsFired() const { return shots_; }
    int shots_ = 0;
    WinController& Win() { return *ActiveLevelScene()->winController; }
    float MapScroll() { return rt().FindObjectOfType<ScrollRect>()->VerticalNormalizedPosition(); }
};

TEST_F(ModalInput, KeysOnTheMapReachOnlyTheWindowInFront) {
    StartAt(SceneIndex::Map);
    // A new player's first daily reward comes up by itself; Enter claims it and stays on the map.
    ASSERT_TRUE(RunUntil([&] { return Window("dailyreward") && Window("dailyreward")->IsVisible(); }));
    Press(Key::Enter);
    ASSERT_TRUE(RunUntilNoWindow());
    EXPECT_EQ(Scene(), SceneIndex::Map);

    Click("SettingsButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("SettingsWindow"); }));
    const float scroll = MapScroll();
    Press(Key::Enter);
    rt().GetInput().SetKey(Key::Up, true);
    Seconds(0.5f);
    rt().GetInput().SetKey(Key::Up, false);
    Seconds(2.0f);
    EXPECT_EQ(Scene(), SceneIndex::Map) << "Enter pressed the hidden Play button";
    EXPECT_EQ(MapScroll(), scroll) << "the map scrolled behind the window";
    EXPECT_FALSE(Reachable("NextLevelButton"));
    Press(Key::Escape);
    Frames(2);
    EXPECT_FALSE(Shows("SettingsWindow"));
    EXPECT_EQ(Scene(), SceneIndex::Map) << "Escape closes the window, not the map";
    EXPECT_TRUE(Reachable("NextLevelButton"));
}

TEST_F(ModalInput, NoShotLeavesTheLauncherWhileAWindowIsUp) {
    struct Case {
        std::string what;
        std::string opener;  // the button that brings the window up
    };
    const std::vector<Case> cases = {
        {"settings window", "SettingsButton"},
        {"leave question", "LeaveButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayLevel();
        const int moves = Win().movesRest;
        Click(c.opener);
        Seconds(1.0f);
        ASSERT_TRUE(ModalUp());
        TryToShoot();
        Seconds(2.0f);
        EXPECT_EQ(ShotsFired(), 0) << "a shot flew behind the " << c.what;
        EXPECT_EQ(Win().movesRest, moves);
        Restart();
    }
}

TEST_F(ModalInput, TheAlmostLostWindowGivesNoFreeShot) {
    PlayLevel();
    Win().SetMoves(1);
    Press(Key::Space);
    ASSERT_TRUE(RunUntil([&] { return Window("almost") && Window("almost")->IsVisible(); }));
    ASSERT_EQ(Win().movesRest, 0);
    // The board takes aim again behind the offer once the last shot has settled.
    ASSERT_TRUE(RunUntil([] { return GameBoard::GState() == GameState::Shooting; }));
    Seconds(0.5f);
    const int shots = ShotsFired();
    Press(Key::Space);
    Drag({270, 300}, {250, 700});
    Seconds(3.0f);
    EXPECT_EQ(ShotsFired(), shots) << "a free shot flew behind the offer";
    EXPECT_TRUE(Window("almost")) << "the offer stays until the player answers it";
    EXPECT_NE(Win().Result(), GameResult::Win);
}

}  // namespace
}  // namespace qv::assembled
