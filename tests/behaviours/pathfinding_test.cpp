// Path finding of the climbing creature: the two-cells-wide passability rule, the choice of the
// goal, and the creature's walks on a small grid without a board.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../grid/grid_fixture.h"
#include "shooting/pathfinding/map.h"
#include "shooting/pathfinding/path_finder.h"
#include "shooting/pathfinding/pf_cell.h"
#include "shooting/pathfinding/pf_raise_object.h"
#include "toolkit/tween/simple_tween.h"

namespace qv::test {
namespace {

using RC = std::pair<int, int>;

class PathTest : public GridTest {
protected:
    void TearDown() override {
        SimpleTween::ForceCancelAll();
        GridTest::TearDown();
    }
    // A grid full of red bubbles except the listed cells.
    MatchGrid& BuildFull(int vert, int hor, const std::vector<RC>& free) {
        std::vector<std::string> rows;
        for (int r = 0; r < vert; ++r) {
            std::string line;
            for (int c = 0; c < hor - (r % 2); ++c) line += "r ";
            rows.push_back(line);
        }
        MatchGrid& g = Build(vert, hor, rows);
        Free(free);
        return g;
    }
    void Free(const std::vector<RC>& cells) {
        for (auto [r, c] : cells) Cell(r, c)->DestroyGridObjects();
    }
    void FreeRow(int r) {
        GridRow* row = grid->GetRow(r);
        for (int c = 0; c < row->Length(); ++c) (*row)[c]->DestroyGridObjects();
    }
    // The goal (row, column) and length of the path from `from`, or {-1, -1} and 0 without one.
    std::pair<RC, int> Search(RC from) {
        Map map(grid.get());
        PathFinder pf;
        pf.CreatePathToTop(&map, map.NodeOf(Cell(from.first, from.second)));
        if (!pf.FullPath()) return {{-1, -1}, 0};
        const PFCell* goal = pf.FullPath()->back();
        return {{goal->row, goal->col}, pf.PathLenght()};
    }
};

TEST_F(PathTest, StepNeedsAFreeCellNextToBothCells) {
    // From (4, 2) to (3, 2) the two cells share the neighbours (3, 1) and (4, 3).
    struct Case {
        const char* name;
        std::vector<RC> free;
        RC goal;
    } cases[] = {
        {"both shared neighbours full: refused", {{4, 2}, {3, 2}}, {4, 2}},
        {"one shared neighbour free: allowed", {{4, 2}, {3, 2}, {4, 3}}, {3, 2}},
        {"the other one free: allowed", {{4, 2}, {3, 2}, {3, 1}}, {3, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        grid.reset();
        BuildFull(5, 5, k.free);
        EXPECT_EQ(Search({4, 2}).first, k.goal);
    }
}

TEST_F(PathTest, NodeTestsAndTextForm) {
    BuildFull(5, 5, {{4, 2}, {3, 2}, {4, 3}});
    Map map(grid.get());
    PFCell* a = map.NodeOf(Cell(4, 2));
    PFCell* x = map.NodeOf(Cell(3, 2));
    ASSERT_TRUE(a && x);
    EXPECT_TRUE(x->IsNeighBorn(a));
    EXPECT_FALSE(x->IsNeighBorn(map.NodeOf(Cell(0, 0))));
    EXPECT_EQ(x->GetAvailableNeighBorns().size(), 2u);  // (4, 2) and (4, 3)
    EXPECT_TRUE(x->IsPassabilityFrom(a));
    EXPECT_EQ(x->ToString(), "available; not mather; ");
    EXPECT_EQ(map.NodeOf(Cell(0, 0))->ToString(), "not available; not mather; ");
    EXPECT_EQ(map.PFCells().size(), grid->Cells.size());
    EXPECT_EQ(map.PFCells().front()->gCell.Get(), Cell(0, 0));
}

TEST_F(PathTest, WithoutAWayUpTheGoalIsTheLeftmostShortestInTheOwnRow) {
    // Row 5 below is open, so the creature can step sideways along row 4; row 3 is closed.
    BuildFull(6, 7, {});
    FreeRow(4);
    FreeRow(5);
    auto [goal, length] = Search({4, 3});
    // Its own cell and both free neighbours have one-node paths; the left neighbour wins.
    EXPECT_EQ(goal, (RC{4, 2}));
    EXPECT_EQ(length, 1);
}

TEST_F(PathTest, EquallyShortPathsGoLeftAStrictlyShorterOneGoesRight) {
    struct Case {
        const char* name;
        int startColumn;
        RC goal;
        int length;
    } cases[] = {
        {"three steps either way: the left goal", 3, {3, 0}, 3},
        {"two steps right against four left: the right goal", 4, {3, 5}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        grid.reset();
        BuildFull(6, 7, {{3, 0}, {3, 5}});
        FreeRow(4);
        FreeRow(5);
        auto [goal, length] = Search({4, k.startColumn});
        EXPECT_EQ(goal, k.goal);
        EXPECT_EQ(length, k.length);
    }
}

TEST_F(PathTest, NoStartNodeNoPath) {
    BuildFull(5, 5, {});
    Map map(grid.get());
    PathFinder pf;
    pf.CreatePathToTop(&map, nullptr);
    EXPECT_EQ(pf.FullPath(), nullptr);
    EXPECT_EQ(pf.PathLenght(), INT_MAX);
    // A start cell holding a bubble still floods its free neighbours.
    Free({{4, 1}, {4, 3}, {3, 1}});
    map.UpdateMap(grid.get());
    pf.CreatePathToTop(&map, map.NodeOf(Cell(4, 2)));
    ASSERT_NE(pf.FullPath(), nullptr);
    EXPECT_EQ(pf.FullPath()->back()->gCell.Get(), Cell(3, 1));
}

TEST_F(PathTest, MapIsRebuiltWhenRowsAreAppended) {
    BuildFull(5, 5, {});
    Map map(grid.get());
    const std::size_t before = map.PFCells().size();
    grid->AddEmptyRow();
    map.UpdateMap(grid.get());
    EXPECT_GT(map.PFCells().size(), before);
    EXPECT_EQ(map.PFCells().size(), grid->Cells.size());
    GridCell* added = grid->GetBottomRow()->cells[0].Get();
    ASSERT_NE(map.NodeOf(added), nullptr);
    EXPECT_TRUE(map.NodeOf(added)->available);
    // A refresh of an unchanged grid keeps the nodes and re-reads the free cells.
    PFCell* first = map.PFCells().front().get();
    Free({{0, 0}});
    map.UpdateMap(grid.get());
    EXPECT_EQ(map.PFCells().front().get(), first);
    EXPECT_TRUE(first->available);
}

// The creature on a grid of its own: no board, so it enters at once.
class CreatureTest : public PathTest {
protected:
    PFRaiseObject& MakeCreature(float speed = 2.0f) {
        GameObject& g = rt.CreateObject("RaiseObject");
        creature = g.AddComponent<PFRaiseObject>();
        creature->grid = grid.get();
        creature->speed = speed;
        creature->InitStart();
        return *creature;
    }
    void Enter() {
        ASSERT_TRUE(RunUntil([&] { return creature->canUpdatePathPosition; }, 200));
    }
    RC Anchored() const {
        GridCell* c = creature->anchored.Get();
        return c ? RC{c->RowInd, c->ColumnInd} : RC{-1, -1};
    }
    RC Target() const {
        GridCell* c = creature->target.Get();
        return c ? RC{c->RowInd, c->ColumnInd} : RC{-1, -1};
    }
    PFRaiseObject* creature = nullptr;
};

TEST_F(CreatureTest, EntersOnColumnFiveOfTheBottomRowThenWalksToItsGoal) {
    BuildFull(8, 7, {{5, 5}, {6, 4}, {6, 5}, {6, 6}, {7, 4}, {7, 5}});
    MakeCreature();
    EXPECT_EQ(Anchored(), (RC{7, 5}));
    Enter();
    EXPECT_EQ(Target(), (RC{5, 5}));
    EXPECT_FALSE(creature->HavePathToTop());
    ASSERT_TRUE(RunUntil([&] { return !creature->moving && Anchored() == RC{5, 5}; }, 300));
    const Vector3 at = creature->gameObject().Position(), cell = Cell(5, 5)->gameObject().Position();
    EXPECT_NEAR(at.x, cell.x, 1e-3f);
    EXPECT_NEAR(at.y, cell.y, 1e-3f);
    EXPECT_EQ(creature->AnimationState(), "toiddle");
}

TEST_F(CreatureTest, NewGoalCancelsTheWalkAndStartsFromWhereItStands) {
    // A long way left along rows 6 and 7, with the goal at the far end of row 6.
    BuildFull(8, 9, {});
    FreeRow(6);
    FreeRow(7);
    Free({{5, 0}});
    MakeCreature(1.0f);
    Enter();
    EXPECT_EQ(Target(), (RC{5, 0}));
    ASSERT_TRUE(RunUntil([&] { return creature->moving && creature->AnimationState() == "tomove"; }, 50));
    RunFrames(20);
    const int firstWalk = creature->tweenID;
    const RC midway = Anchored();
    EXPECT_NE(midway, (RC{5, 0}));

    // A shot opens a cell higher up on the right.
    Free({{5, 7}, {4, 7}, {4, 8}});
    creature->UpdatePath();
    EXPECT_TRUE(creature->pathChanged);
    EXPECT_EQ(Target(), (RC{4, 7}));
    RunFrames(2);
    EXPECT_NE(creature->tweenID, firstWalk);
    EXPECT_TRUE(creature->moving);
    // The new walk starts where the old one stopped.
    EXPECT_NEAR(creature->pathPoints.front().x, creature->oldPosition.x, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return !creature->moving && Anchored() == RC{4, 7}; }, 600));
    EXPECT_FALSE(creature->gameWin);
}

TEST_F(CreatureTest, SameGoalAfterAShotDoesNotRestartTheWalk) {
    BuildFull(8, 7, {{5, 5}, {6, 4}, {6, 5}, {6, 6}, {7, 4}, {7, 5}});
    MakeCreature(0.5f);
    Enter();
    RunFrames(15);
    const int walk = creature->tweenID;
    Free({{6, 3}});  // another route, the same goal
    creature->UpdatePath();
    EXPECT_FALSE(creature->pathChanged);
    RunFrames(3);
    EXPECT_EQ(creature->tweenID, walk);
}

TEST_F(CreatureTest, MapFollowsAppendedRowsAndTheTopCountsAtSearchTime) {
    BuildFull(7, 7, {{6, 5}});
    MakeCreature(1.0f);
    Enter();
    const std::size_t nodes = creature->WorkMap()->PFCells().size();
    grid->AddEmptyRow();
    // A column up to the service rows opens: the search alone meets the target.
    Free({{5, 5}, {5, 4}, {4, 4}, {4, 5}, {3, 4}, {3, 3}, {2, 4}, {2, 3}, {1, 3}, {1, 2}, {0, 3}});
    creature->UpdatePath();
    EXPECT_EQ(creature->WorkMap()->PFCells().size(), grid->Cells.size());
    EXPECT_GT(creature->WorkMap()->PFCells().size(), nodes);
    EXPECT_TRUE(creature->HavePathToTop());
    EXPECT_EQ(Target().first, 0);
    EXPECT_FALSE(creature->gameWin);
}

TEST_F(CreatureTest, AWalkEndingInAServiceRowStartsTheFinalMove) {
    BuildFull(6, 7, {});
    for (int r = 0; r < 6; ++r) Free({{r, 3}, {r, 4}, {r, 5}});
    MakeCreature(3.0f);
    Enter();
    EXPECT_TRUE(creature->HavePathToTop());
    ASSERT_TRUE(RunUntil([&] { return creature->gameWin; }, 300));
    EXPECT_EQ(Target().first, 0);
    RunFrames(1);
    EXPECT_TRUE(creature->winMoove);
    RunFrames(40);  // more than the one-second move
    const Vector3 at = creature->gameObject().Position(),
                  end = Cell(Target().first, 5)->gameObject().Position();
    EXPECT_NEAR(at.x, end.x, 1e-3f);
    EXPECT_NEAR(at.y, end.y, 1e-3f);
}

}  // namespace
}  // namespace qv::test
