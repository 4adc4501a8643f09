/*
 * Drives the win controller through moves levels and timed levels and checks its result, its
 * notices and the hub's level-completed event. Running out of moves or time leads first to
 * PreLoose; a later check turns that into a loss, a win or renewed play, but not while an offer
 * window is open. Tests either call the controller directly or let the fixture shoot and step the
 * clock. Notices counts what is announced, so repeated checks can be shown to announce an outcome
 * once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "levelplay/result/game_target.h"
#include "result_fixture.h"
#include "toolkit/timers/session_timer.h"

namespace qv::testing_result {
namespace {

// Counts every notification of the win controller and of the hub.
struct Notices {
    int enter = 0, exit = 0, win = 0, preLoose = 0, loose = 0, warning30 = 0;
    int completedWon = 0, completedLost = 0;
    std::vector<int> moves, ticks;
    // Minus one means that no warning has come yet, which keeps that case apart from a warning at
    // zero seconds.
    int tickAtWarning = -1;
    std::vector<Subscription> subs;

    // When this is called matters. Before StartLevel it also records the notices of the level
    // start; after it, just those of play.
    void Follow(WinController& w) {
        subs.emplace_back(w.MovesLeft5EnterEvent, [this] { ++enter; });
        subs.emplace_back(w.MovesLeft5ExitEvent, [this] { ++exit; });
        subs.emplace_back(w.LevelWinEvent, [this] { ++win; });
        subs.emplace_back(w.LevelPreLooseEvent, [this] { ++preLoose; });
        subs.emplace_back(w.LevelLooseEvent, [this] { ++loose; });
        subs.emplace_back(w.ChangeMovesEvent, [this](int m) { moves.push_back(m); });
        subs.emplace_back(w.TimerTickSecondEvent, [this](int s) { ticks.push_back(s); });
        // Reads the clock inside the callback, because the time left will have moved on by the
        // time the test looks at it.
        subs.emplace_back(w.TimeLeft30Event, [this, &w] {
            ++warning30;
            tickAtWarning = w.timeRest;
        });
        subs.emplace_back(
            GameEvents::Current().CompleteLevelEvent,
            [this](const LevelConstructSet*, bool won) { ++(won ? completedWon : completedLost); });
    }
};

class WinControllerTest : public ResultFixture {
protected:
    Notices notices;
    // A board no moves level can clear by itself.
    const std::vector<std::string> kBoard = {"g b y p o g b y p o g"};
};

// A step from one number of moves to another, with how often each of the two notices is due.
struct MovesCase {
    int from, to;
    int enter, exit;
};

class MovesNoticeTest : public WinControllerTest, public ::testing::WithParamInterface<MovesCase> {};

// The starting value is set before the notices are followed, so only the step under test is
// counted.
TEST_P(MovesNoticeTest, RaisesTheFiveMovesNoticesOnTheEdges) {
    const MovesCase& c = GetParam();
    StartLevel(Moves(kPopAll, 0, 20), kBoard);
    win->SetMoves(c.from);
    notices.Follow(*win);
    win->SetMoves(c.to);
    EXPECT_EQ(notices.enter, c.enter);
    EXPECT_EQ(notices.exit, c.exit);
    EXPECT_EQ(notices.moves, std::vector<int>{c.to});
    EXPECT_EQ(win->movesRest, c.to);
}

// Enter is due when moves drop from above five to five or fewer; exit is due on reaching zero or
// on climbing above five. A jump from 6 to 0 crosses both edges and raises both, while 0 to 5
// raises neither, since it comes from below.
INSTANTIATE_TEST_SUITE_P(Edges, MovesNoticeTest,
                         ::testing::Values(MovesCase{6, 5, 1, 0}, MovesCase{1, 0, 0, 1},
                                           MovesCase{0, 5, 0, 0}, MovesCase{3, 8, 0, 1},
                                           MovesCase{6, 0, 1, 1}, MovesCase{9, 7, 0, 0}),
                         [](const auto& info) {
                             // Gives names such as 6to5, so two cases must not share the same pair
                             // of values.
                             return std::to_string(info.param.from) + "to" + std::to_string(info.param.to);
                         });

// The level start sets moves the same way as play does, so the same edges apply: 0 to 3 raises
// nothing, 0 to 25 climbs above five.
TEST_F(WinControllerTest, LevelStartRaisesTheExitNoticeOnlyAboveFiveMoves) {
    notices.Follow(*win);
    StartLevel(Moves(kPopAll, 0, 3), kBoard);
    EXPECT_EQ(notices.enter + notices.exit, 0);
    EXPECT_EQ(notices.moves, std::vector<int>{3});

    MissionConstruct many;
    many.gameTargetID = kPopAll;
    many.movesConstrain = 25;
    // Writes the field directly, because going through SetMoves would raise notices of its own and
    // upset the count.
    win->movesRest = 0;  // a fresh scene starts from no moves
    win->InitStart(&many, board);
    EXPECT_EQ(notices.exit, 1);
}

// Three shots on two moves stop at zero. Adding 5 must then give 5; a count that had slipped to -1
// would give 4.
TEST_F(WinControllerTest, ShotsSpendMovesAndNeverGoBelowZero) {
    StartLevel(Moves(kPopAll, 0, 2), kBoard);
    win->ShootEventHandler();
    win->ShootEventHandler();
    win->ShootEventHandler();
    EXPECT_EQ(win->movesRest, 0);
    EXPECT_FALSE(win->HasShoots());
    win->AddMoves(5);
    EXPECT_EQ(win->movesRest, 5);
}

// No offer window is set up, so nothing holds PreLoose back and the very next check turns it into
// a loss.
TEST_F(WinControllerTest, OutOfMovesWithoutAnOfferGoesPreLooseThenLoose) {
    StartLevel(Moves(kPopAll, 0, 1), kBoard);
    notices.Follow(*win);
    win->ShootEventHandler();
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::PreLoose);
    EXPECT_EQ(notices.preLoose, 1);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Loose);
    EXPECT_EQ(notices.loose, 1);
    EXPECT_EQ(notices.completedLost, 1);
    // A further check in a moves level reads no result; nothing is announced again.
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::None);
    EXPECT_EQ(notices.loose, 1);
    EXPECT_EQ(notices.completedLost, 1);
}

// The template has to be in place before the shot, since the board opens the window from it when
// the moves run out. Bought moves alone don't change the result; the check after the window is
// gone sees them and returns to play.
TEST_F(WinControllerTest, BoughtMovesTurnThePendingOfferBackIntoPlay) {
    almostPU =
        Template{"almost", [this](GameObject* p) -> GameObject& { return rt.CreateObject("almost", p); }};
    StartLevel(Moves(kPopAll, 0, 1), kBoard);
    notices.Follow(*win);
    Shoot();
    ASSERT_EQ(win->Result(), GameResult::PreLoose);
    ASSERT_TRUE(win->Almost) << "the board records the almost-lost window";
    EXPECT_EQ(notices.preLoose, 1) << "the shot's second check leaves the open offer alone";

    win->AddMoves(5);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::PreLoose) << "nothing changes while the window is open";
    // Destroying the window is what closes the offer here, after which the controller's handle no
    // longer holds it back.
    rt.DestroyImmediate(win->Almost.Get());
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::None);
    EXPECT_EQ(notices.loose, 0);
}

// Same course as above but without bought moves: once the window is gone there is nothing left to
// play with, and the check gives a loss.
TEST_F(WinControllerTest, DecliningTheOfferLoses) {
    almostPU =
        Template{"almost", [this](GameObject* p) -> GameObject& { return rt.CreateObject("almost", p); }};
    StartLevel(Moves(kPopAll, 0, 1), kBoard);
    Shoot();
    ASSERT_TRUE(win->Almost);
    rt.DestroyImmediate(win->Almost.Get());
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Loose);
}

// The moves and the bubbles run out before the same check. The met target takes precedence, so
// PreLoose is not even announced.
TEST_F(WinControllerTest, TargetMetOnTheLastMoveWins) {
    StartLevel(Moves(kPopAll, 0, 1), {"g b"});
    notices.Follow(*win);
    Clear(0, 0);
    Clear(0, 1);
    win->ShootEventHandler();
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Win);
    EXPECT_EQ(notices.win, 1);
    EXPECT_EQ(notices.completedWon, 1);
    EXPECT_EQ(notices.preLoose, 0);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Win);
    EXPECT_EQ(notices.win, 1) << "a win is announced once";
}

// The window is handed over by hand, without a template. A board cleared behind the open window
// changes nothing until it closes; then the win counts although no moves are left.
TEST_F(WinControllerTest, WinOverridesAPendingOfferOnlyOnceItCloses) {
    StartLevel(Moves(kPopAll, 0, 1), {"g b"});
    win->ShootEventHandler();
    win->CheckResult();
    ASSERT_EQ(win->Result(), GameResult::PreLoose);
    GameObject& window = rt.CreateObject("almost");
    win->SetAlmost(&window);
    Clear(0, 0);
    Clear(0, 1);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::PreLoose);
    rt.DestroyImmediate(&window);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Win);
}

// Notices are followed before the start to catch the clock's first report at 35.
TEST_F(WinControllerTest, TimeOutGivesPreLooseAndWarnsOnceAtThirtySeconds) {
    notices.Follow(*win);
    StartLevel(Timed(kPopAll, 0, 35), kBoard);
    EXPECT_TRUE(win->IsTimeLevel());
    EXPECT_TRUE(win->HasTimeToShoot());
    // One second more than the limit, so the clock surely reaches zero. The test makes no check of
    // its own: running out of time is enough to give PreLoose.
    StepSeconds(36.0f);
    EXPECT_EQ(win->Result(), GameResult::PreLoose);
    EXPECT_EQ(notices.preLoose, 1);
    EXPECT_EQ(notices.warning30, 1);
    EXPECT_EQ(notices.tickAtWarning, 30);
    ASSERT_FALSE(notices.ticks.empty());
    EXPECT_EQ(notices.ticks.front(), 35) << "the clock reports once it starts with play";
    EXPECT_EQ(notices.ticks.back(), 0);
    EXPECT_EQ(win->timeRest, 0);
    EXPECT_FALSE(win->HasTimeToShoot());

    // Timed levels keep a loss on further checks, announced once.
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Loose);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Loose);
    EXPECT_EQ(notices.loose, 1);
    EXPECT_EQ(notices.completedLost, 1);
}

// Builds the board without waiting for play, to look at the clock while the grid still scrolls.
// The timer exists by then but is paused, so scrolling costs the player no time.
TEST_F(WinControllerTest, ClockStartsWhenPlayBegins) {
    BuildBoard(Timed(kPopAll, 0, 60), kBoard);
    rt.Step(kFrame);  // the level starts and the grid begins to scroll into view
    ASSERT_NE(win->Timer(), nullptr);
    ASSERT_FALSE(board->Started());
    EXPECT_TRUE(win->Timer()->Paused());
    EXPECT_EQ(win->timeRest, 60);
    RunUntilStarted();
    EXPECT_FALSE(win->Timer()->Paused());
    StepSeconds(10.0f);
    // Ten of sixty seconds leave about 50; one second either way allows for frame steps and
    // rounding.
    EXPECT_GE(win->timeRest, 49);
    EXPECT_LE(win->timeRest, 51);
}

// Starting at 31 seconds puts the single warning into the first run. The renewed clock starts at
// 30 itself and must not warn again.
TEST_F(WinControllerTest, ExtraTimeRestartsPlayOnThirtySecondsWithoutASecondWarning) {
    notices.Follow(*win);
    StartLevel(Timed(kPopAll, 0, 31), kBoard);
    StepSeconds(32.0f);
    ASSERT_EQ(win->Result(), GameResult::PreLoose);
    GameObject& window = rt.CreateObject("almost");
    win->SetAlmost(&window);

    win->InitResetTime();
    EXPECT_EQ(win->Result(), GameResult::None);
    EXPECT_EQ(win->timeCostrain, 30);
    // The window closes and checks before the new clock's first report: play goes on.
    rt.DestroyImmediate(&window);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::None);
    StepSeconds(10.0f);
    EXPECT_GT(win->timeRest, 0);
    EXPECT_EQ(win->Result(), GameResult::None);
    // Together with the ten seconds before, this makes 31, just past the renewed limit of 30, so a
    // second PreLoose is announced.
    StepSeconds(21.0f);
    EXPECT_EQ(win->Result(), GameResult::PreLoose);
    EXPECT_EQ(notices.preLoose, 2);
    EXPECT_EQ(notices.warning30, 1);
}

// A valid level runs first, so its target must be dropped and not carried over. Without a target a
// check gives no result, and a null mission is accepted in the same way.
TEST_F(WinControllerTest, MissionNamingNoTargetLeavesTheLevelWithout) {
    StartLevel(Moves(kPopAll, 0, 1), kBoard);
    MissionConstruct broken;
    broken.gameTargetID = 499999;
    broken.movesConstrain = 1;
    win->InitStart(&broken, board);
    EXPECT_EQ(win->CurrentGameTarget(), nullptr);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::None);
    win->InitStart(nullptr, board);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::None);
}

// One step starts the level but not play, so the board and the controller are taken apart while
// the start is still awaited. There is nothing to compare: the test passes if the later steps run
// without touching a destroyed object.
TEST_F(WinControllerTest, SceneTeardownInEitherOrderLeavesNoDanglingListener) {
    BuildBoard(Timed(kPopAll, 0, 60), kBoard);
    rt.Step(kFrame);
    ASSERT_FALSE(board->Started());
    rt.DestroyImmediate(&board->gameObject());
    rt.DestroyImmediate(&win->gameObject());
    StepSeconds(0.5f);

    // And the other way round: a board that starts play after its win controller is gone.
    win = rt.CreateObject("WinController").AddComponent<WinController>();
    BuildBoard(Timed(kPopAll, 0, 60), kBoard);
    rt.Step(kFrame);
    rt.DestroyImmediate(&win->gameObject());
    // Cleared by hand so that the board doesn't reach for the destroyed controller when play is
    // started on the next line.
    board->winController = nullptr;
    board->StartGameEvent();
    StepSeconds(0.5f);
}

}  // namespace
}  // namespace qv::testing_result
