/*
 * Plays small levels against the collect, pop-all, ceiling and raise targets and checks the goal
 * each one settles on, its running count and the result that follows. A level starts from a
 * mission and rows of text cells, and the goal is worked out from both at that moment. The test
 * then changes the board or raises collect events by hand and calls CheckResult, which brings the
 * board-based counts up to date and decides the result. Expectations on the result therefore come
 * after a check, not straight after a change.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "levelplay/data/mission_construct.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/result/collect_object_target.h"
#include "levelplay/result/loop_top_row_target.h"
#include "levelplay/result/pop_all_target.h"
#include "levelplay/result/raise_object.h"
#include "levelplay/result/raise_object_target.h"
#include "result_fixture.h"

namespace qv::testing_result {
namespace {

using TargetsTest = ResultFixture;

// Rows alternate between eleven and ten cells. Stars sit in the six even columns of row 0 and once
// in row 1, which makes the seven that the tests below rely on.
const std::vector<std::string> kSevenStars = {
    "* g * g * g * g * g *",
    "g * g b b b b b b b",
};

// A mission count of 0 takes the goal from the board, so all 7 stars are needed.
TEST_F(TargetsTest, CollectTargetOfZeroNeedsEveryObjectOnTheBoard) {
    StartLevel(Moves(kCollectStars, 0, 20), kSevenStars);
    auto* target = dynamic_cast<CollectObjectTarget*>(win->CurrentGameTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->countOnBoardAtStart, 7);
    EXPECT_EQ(target->TargetCount(), 7);

    for (int i = 0; i < 6; ++i) GameEvents::Current().CollectGridObjectEvent(kStar);
    GameEvents::Current().CollectGridObjectEvent(10);  // another kind does not count
    // Clearing a cell takes the star off the board without raising a collect event, so the
    // collected count and the board count move separately.
    Clear(0, 0);
    Clear(0, 2);
    win->CheckResult();
    EXPECT_EQ(target->CurrentCount(), 6);
    EXPECT_EQ(target->currentCountOnBoard, 5);
    // The full count adds what was collected to what is still on the board: 6 + 5 = 11. It may
    // exceed the goal of 7.
    EXPECT_EQ(target->fullCount, 11);
    EXPECT_EQ(win->Result(), GameResult::None);

    // Six plus three would be nine, but the count stops at the goal of 7.
    GameEvents::Current().CollectGridObjectEvent(kStar);
    GameEvents::Current().CollectGridObjectEvent(kStar);
    GameEvents::Current().CollectGridObjectEvent(kStar);
    EXPECT_EQ(target->CurrentCount(), 7) << "collected beyond the goal stays at the goal";
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Win);
}

// An explicit goal of 3 holds although the board has 7 stars. The second half starts another
// mission on the same controller, so state left over from the first level would show up here.
TEST_F(TargetsTest, CollectTargetCountsOnlyWhileItIsTheLevelTarget) {
    StartLevel(Moves(kCollectStars, 3, 20), kSevenStars);
    auto* target = dynamic_cast<CollectObjectTarget*>(win->CurrentGameTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->TargetCount(), 3) << "an explicit count is kept";
    GameEvents::Current().CollectGridObjectEvent(kStar);
    EXPECT_EQ(target->CurrentCount(), 1);

    // The next level has another target: the shared collect target is reset and deaf.
    MissionConstruct popAll;
    popAll.gameTargetID = kPopAll;
    popAll.movesConstrain = 10;
    win->InitStart(&popAll, board);
    EXPECT_FALSE(target->IsActive());
    EXPECT_EQ(target->CurrentCount(), 0);
    GameEvents::Current().CollectGridObjectEvent(kStar);
    EXPECT_EQ(target->CurrentCount(), 0);
    EXPECT_NE(win->CurrentGameTarget(), target);
}

// The pop-all count is the goal minus the bubbles still on the board, and the goal rises when the
// board holds more than before. Five bubbles plus one added make a goal of 6; clearing two leaves
// four, so the count is 6 - 4 = 2.
TEST_F(TargetsTest, PopAllGoalGrowsWithAddedBubbles) {
    StartLevel(Moves(kPopAll, 0, 20), {"g b y p o"});
    GameTarget* target = win->CurrentGameTarget();
    ASSERT_NE(dynamic_cast<PopAllTarget*>(target), nullptr);
    EXPECT_EQ(target->TargetCount(), 5);
    std::vector<std::pair<int, int>> changes;
    Subscription follow(target->ChangeCountEvent,
                        [&](int current, int goal) { changes.emplace_back(current, goal); });
    // Nothing has moved since the level start, so this check must stay silent. It also proves that
    // the single entry expected in the list below comes from the added bubble.
    win->CheckResult();
    EXPECT_TRUE(changes.empty()) << "a check that changes nothing announces nothing";

    Cell(1, 0)->SetObject(10);  // a shot that matched nothing
    win->CheckResult();
    EXPECT_EQ(target->TargetCount(), 6);
    EXPECT_EQ(target->CurrentCount(), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 6}}));

    Clear(0, 0);
    Clear(0, 1);
    win->CheckResult();
    EXPECT_EQ(target->TargetCount(), 6) << "the goal never shrinks";
    EXPECT_EQ(target->CurrentCount(), 2);
    EXPECT_FLOAT_EQ(target->GetProgress(), 2.0f / 6.0f);
    EXPECT_EQ(win->Result(), GameResult::None);

    // The added bubble in row 1 has to go as well: three from row 0 and this one bring the count
    // from 2 to 6.
    for (int c = 2; c < 5; ++c) Clear(0, c);
    Clear(1, 0);
    win->CheckResult();
    EXPECT_EQ(target->CurrentCount(), 6);
    EXPECT_EQ(win->Result(), GameResult::Win);
}

// One ceiling layout with the count the mission asks for and the goal that should result. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct TopRowCase {
    const char* name;
    int count;
    std::string ceiling;
    int expectedGoal;
};

class TopRowGoalTest : public ResultFixture, public ::testing::WithParamInterface<TopRowCase> {};

// The goal is the smaller of the requested count and the occupied cells in row 0, where a request
// of 0 stands for six. Asking for 10 under 8 occupied cells gives 8, and asking for 0 under 4
// gives 4.
TEST_P(TopRowGoalTest, GoalIsCappedByTheOccupiedCeilingCells) {
    const TopRowCase& c = GetParam();
    StartLevel(Moves(kTopRow, c.count, 20), {c.ceiling, "g g g g g g g g g g"});
    GameTarget* target = win->CurrentGameTarget();
    ASSERT_NE(dynamic_cast<LoopTopRowTarget*>(target), nullptr);
    EXPECT_EQ(target->TargetCount(), c.expectedGoal);
}

INSTANTIATE_TEST_SUITE_P(Cases, TopRowGoalTest,
                         ::testing::Values(TopRowCase{"TenOfEight", 10, "g g g g g g g g . . .", 8},
                                           TopRowCase{"DefaultSix", 0, "g g g g g g g g g g g", 6},
                                           TopRowCase{"DefaultOfFour", 0, "g g g g . . . . . . .", 4},
                                           TopRowCase{"ExplicitThree", 3, "g g g g g g g g g g g", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mission asks for 10 but only 8 ceiling cells are occupied, so the eighth freed cell wins.
// Seven must not be enough.
TEST_F(TargetsTest, CeilingTargetCountsFreedCellsUpToTheGoal) {
    StartLevel(Moves(kTopRow, 10, 20), {"g g g g g g g g . . .", "b b b b b b b b b b"});
    GameTarget* target = win->CurrentGameTarget();
    for (int c = 0; c < 7; ++c) Clear(0, c);
    win->CheckResult();
    EXPECT_EQ(target->CurrentCount(), 7);
    EXPECT_EQ(win->Result(), GameResult::None);
    Clear(0, 7);
    win->CheckResult();
    EXPECT_EQ(target->CurrentCount(), 8);
    EXPECT_EQ(win->Result(), GameResult::Win);
}

// With no occupied ceiling cell the goal of 5 is capped to 0, and a count of 0 already meets it.
// The win still waits for a check.
TEST_F(TargetsTest, CeilingTargetOnAnEmptyCeilingIsMetAtTheFirstCheck) {
    StartLevel(Moves(kTopRow, 5, 20), {". . . . . . . . . . .", "b b b b b b b b b b"});
    EXPECT_EQ(win->CurrentGameTarget()->TargetCount(), 0);
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Win);
}

// With no creature in the scene the target stays active but can't be achieved. The level has a
// single move, so one shot is enough to show that it still ends.
TEST_F(TargetsTest, RaiseTargetWithoutACreatureIsNeverMet) {
    StartLevel(Moves(kRaise, 0, 1), {". . . . . . . . . . .", "g g g"});
    auto* target = dynamic_cast<RaiseObjectTarget*>(win->CurrentGameTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsActive());
    EXPECT_EQ(target->RaiseObject(), nullptr);
    win->CheckResult();
    EXPECT_FALSE(target->Achieved());
    EXPECT_EQ(win->Result(), GameResult::None);
    win->ShootEventHandler();
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::PreLoose) << "the moves still run out";
}

// The climbing creature as the target sees it.
struct StandInCreature final : Component, IRaiseObject {
    int starts = 0, updates = 0;
    bool pathToTop = false;
    GameTarget* owner = nullptr;
    void InitStart() override { ++starts; }
    void UpdatePath() override { ++updates; }
    bool HavePathToTop() const override { return pathToTop; }
    int PathCount() const override { return pathToTop ? 4 : 0; }
    void SetGameTarget(GameTarget* t) override { owner = t; }
};

// The creature is assigned before StartLevel so that the level start finds it, shows it, starts it
// once and hands it its target. After that, a check asks it to update its path, and finding a path
// is enough to win.
TEST_F(TargetsTest, RaiseTargetStartsTheCreatureAndIsMetOnceAWayUpIsFound) {
    raiseObject = &rt.CreateObject("Climber");
    auto* creature = raiseObject->AddComponent<StandInCreature>();
    StartLevel(Moves(kRaise, 0, 10), {"g g g g g g g g g g g"});
    EXPECT_TRUE(raiseObject->ActiveSelf());
    EXPECT_EQ(creature->starts, 1);
    EXPECT_EQ(creature->owner, win->CurrentGameTarget());

    // One creature to bring up: the counter reads 0/1, never a count of nothing.
    GameTarget* target = win->CurrentGameTarget();
    EXPECT_EQ(target->TargetCount(), 1);
    win->CheckResult();
    EXPECT_EQ(creature->updates, 1);
    EXPECT_EQ(win->Result(), GameResult::None);
    EXPECT_EQ(target->CurrentCount(), 0);
    creature->pathToTop = true;  // found before it has walked there
    win->CheckResult();
    EXPECT_EQ(win->Result(), GameResult::Win);
    EXPECT_EQ(target->CurrentCount(), 1);
}

// With a pop-all target the creature's object is switched off, and neither the level start nor a
// check reaches its component.
TEST_F(TargetsTest, CreatureIsHiddenOnLevelsWithAnotherTarget) {
    raiseObject = &rt.CreateObject("Climber");
    auto* creature = raiseObject->AddComponent<StandInCreature>();
    StartLevel(Moves(kPopAll, 0, 10), {"g g g"});
    EXPECT_FALSE(raiseObject->ActiveSelf());
    EXPECT_EQ(creature->starts, 0);
    win->CheckResult();
    EXPECT_EQ(creature->updates, 0);
}

}  // namespace
}  // namespace qv::testing_result
