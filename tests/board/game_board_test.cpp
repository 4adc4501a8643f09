/*
 * Drives a real board through its start, a shot, a win and a loss, and reads the outcome from the
 * fixture's fakes. Where a test sets a result, a touch or the fall counter, the board answers
 * while frames are stepped; the pre-loss event is answered within the call. The last test goes
 * past the board's turn and works on the grid's cells directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"
#include "levelplay/collect/cells_group.h"
#include "platform/physics2d.h"

namespace qv::testing_board {
namespace {

using GameBoardTest = BoardFixture;

TEST_F(GameBoardTest, StartBuildsGridAndSetsAverageScore) {
    // One frame is enough for the grid and the average score; the rest of the start is stepped
    // through at the end.
    rt.Step(kFrame);
    ASSERT_NE(board->CurrentGrid(), nullptr);
    int scoring = board->CurrentGrid()->GetObjectCountWithScore();
    EXPECT_GT(scoring, 0);
    EXPECT_EQ(profile.average, scoring * 25);
    EXPECT_GE(board->CurrentGrid()->GetEmptyRowsCount(), 2);
    StepUntilStarted();
}

TEST_F(GameBoardTest, VictoryWaitsThreeSecondsAndForFallingBubbles) {
    StepUntilStarted();
    win.result = GameResult::Win;
    MainObject::FallDownCount() = 1;  // a dropped bubble still on its way down
    StepSeconds(2.9f);
    EXPECT_TRUE(popups.shown.empty());
    // 2.9 + 2.0 seconds is well past the three-second wait, so the fall counter alone now holds
    // the window back.
    StepSeconds(2.0f);
    EXPECT_TRUE(popups.shown.empty()) << "must wait for the last falling bubble";
    MainObject::FallDownCount() = 0;
    rt.Step(kFrame);
    ASSERT_EQ(popups.shown, std::vector<std::string>{"victory"});
    EXPECT_EQ(profile.passed, 1);
    // The Win result is still set, so these five seconds would expose a second window or a second
    // PassLevel.
    StepSeconds(5.0f);
    EXPECT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(profile.passed, 1);
}

TEST_F(GameBoardTest, LossTakesExactlyOneLifeAndShowsOneWindow) {
    StepUntilStarted();
    win.result = GameResult::Loose;
    StepSeconds(2.0f);
    EXPECT_EQ(profile.lifeChanges, -1);
    EXPECT_EQ(popups.shown, std::vector<std::string>{"failed"});
}

TEST_F(GameBoardTest, ReleaseOverSelectedTargetFiresOneShot) {
    StepUntilStarted();
    touch.touched = true;
    rt.Step(kFrame);
    EXPECT_GT(shooter.shown, 0);
    // Set between press and release so that the release frame finds a target; the fake clears it
    // when it shoots, so the two seconds below cannot fire again.
    shooter.canShoot = true;
    touch.touched = false;
    rt.Step(kFrame);
    StepSeconds(2.0f);
    EXPECT_EQ(shooter.shots, 1);
    EXPECT_EQ(shooter.collects, 1);
    EXPECT_EQ(win.checks, 2);  // after the drop and after the scroll
    EXPECT_EQ(GameBoard::GState(), GameState::Shooting);
    EXPECT_TRUE(touch.active);
}

TEST_F(GameBoardTest, ReleaseWithoutTargetFiresNothing) {
    StepUntilStarted();
    touch.touched = true;
    // canShoot is false here as well, so the release finds neither a touch in range nor a target.
    shooter.inRange = false;
    rt.Step(kFrame);
    touch.touched = false;
    StepSeconds(1.0f);
    EXPECT_EQ(shooter.shots, 0);
    EXPECT_EQ(win.checks, 0);
}

TEST_F(GameBoardTest, MissionWindowFirstWhenAskedAndConfigured) {
    GameBoard::showLevelMission() = true;
    board->missionWindow =
        Template{"mission", [this](GameObject* p) -> GameObject& { return rt.CreateObject("mission", p); }};
    StepUntilStarted();
    EXPECT_EQ(popups.shown, std::vector<std::string>{"mission"});
}

TEST_F(GameBoardTest, PreLossOpensOneAlmostWindow) {
    board->almostPU =
        Template{"almost", [this](GameObject* p) -> GameObject& { return rt.CreateObject("almost", p); }};
    StepUntilStarted();
    // Raised by hand. The window comes through CreateWindow, so it is counted in created and not
    // in shown, and is then handed to the win controller.
    win.LevelPreLooseEvent();
    EXPECT_EQ(popups.created, 1);
    ASSERT_NE(win.almost, nullptr);
    EXPECT_EQ(win.almost->Name(), "almost");
}

TEST_F(GameBoardTest, SecondBoardRemovesItself) {
    GameObject& other = rt.CreateObject("second board");
    other.AddComponent<GameBoard>();
    // The frame lets the second board take its own object away while the first stays the Instance.
    rt.Step(kFrame);
    EXPECT_EQ(GameBoard::Instance(), board);
    EXPECT_EQ(rt.Find("second board"), nullptr);
}

// A shipped level played by hand: the top row's bubbles are collected as a shot area, everything
// hanging from them drops under real physics and scores, and the fall counter returns to zero.
TEST_F(GameBoardTest, DetachedBubblesFallUnderPhysicsUntilNoneIsFalling) {
    StepUntilStarted();
    MatchGrid* grid = board->CurrentGrid();
    ASSERT_NE(grid, nullptr);
    GridRow* top = grid->TopObjectRow();
    ASSERT_NE(top, nullptr);

    CellsGroup ceiling;
    ceiling.AddRange(top->GetNotEmptyCells());
    ASSERT_FALSE(ceiling.cells.empty());
    int before = static_cast<int>(grid->GetNotEmptyCells().size());
    bool collected = false;
    ceiling.ShootCollect(10, false, [&] { collected = true; });
    StepSeconds(2.0f);
    ASSERT_TRUE(collected);

    CellsGroup detached;
    detached.AddRange(grid->GetDetacheCells());
    // The group holds cells, not bubbles, so its length still gives the number taken although
    // those cells are now empty.
    EXPECT_EQ(detached.Length(), before - ceiling.Length());
    detached.FallDownCollect(10, nullptr);
    EXPECT_GT(MainObject::FallDownCount(), 0);
    // At most 700 frames, 20 seconds at 35 a second; the loop ends as soon as the counter is back
    // at zero.
    for (int i = 0; i < 35 * 20 && MainObject::FallDownCount() > 0; ++i) rt.Step(kFrame);
    EXPECT_EQ(MainObject::FallDownCount(), 0);
    EXPECT_TRUE(grid->GetNotEmptyCells().empty());
}

}  // namespace
}  // namespace qv::testing_board
