// The booster areas asked directly: the blocker rule, protected cells, the column and row
// shapes, and the throwing ball's slant.

#include <memory>

#include "boosters_fixture.h"
#include "levelplay/grid/grid_cell.h"
#include "shooting/boosters/booster_areas.h"
#include "shooting/boosters/booster_funcs.h"

namespace qv::boosters_test {
namespace {

// Asks a ball for its area on a grid built from a picture, with no launcher and no shot, so a
// failure points at the area rule itself.
class BoosterAreaTest : public BoostersFixture {
protected:
    BoosterFunc* Ball(const std::string& behaviour) {
        // The object is made for its behaviour component; null comes back when the template yields
        // no object or the object has no BoosterFunc.
        GameObject* g = BoosterBall::MakeTemplate(behaviour, "booster_blast", 4).Instantiate();
        return g ? g->GetComponent<BoosterFunc>() : nullptr;
    }
    // The empty cells of a row next to a match blocker.
    GridCell* FreeCellNextToBlocker(int row) {
        for (int c = 0; c < 7; ++c) {
            // The pictures give odd rows six cells against seven in even ones, so a column index
            // can have no cell and the pointer is tested first.
            GridCell* cell = Cell(row, c);
            if (cell && cell->IsEmpty() && cell->MatchBlocked()) return cell;
        }
        return nullptr;
    }
};

TEST_F(BoosterAreaTest, NextToABlockerEveryAreaIsTheBlockerAloneExceptArmageddon) {
    Build(10, 7, {". . .", ". .", "r r r r r r r", "r r x r r r", ". . . . . . ."});
    // GetArea takes no grid argument, so the test grid is handed over through this static before a
    // ball is asked.
    BoosterFunc::gridOverride() = grid.get();
    GridCell* free = FreeCellNextToBlocker(4);
    ASSERT_NE(free, nullptr);
    GridCell* blocker = free->MatchBlocked();
    // A red among reds: a match by colour would take many cells, so an area of one shows that the
    // blocker rule comes first.
    GridCell* hit = Cell(3, 3);
    for (const char* behaviour :
         {"BoosterFuncEye", "BoosterFuncFireball", "BoosterFuncLineburst", "BoosterFuncMulticolor",
          "BlastBallFunc", "RainbowBallFunc", "StraightBlastBallFunc", "HeavyBallFunc", "ThrowingBallFunc"}) {
        SCOPED_TRACE(behaviour);
        BoosterFunc* ball = Ball(behaviour);
        ASSERT_NE(ball, nullptr);
        const CellsGroup area = ball->GetArea(hit, free);
        ASSERT_EQ(area.Length(), 1);
        EXPECT_EQ(area.cells[0], blocker);
    }
    const CellsGroup all = Ball("BoosterFuncArmageddon")->GetArea(hit, free);
    // Seven in row 2 and six in row 3, with the blocker at (3, 2) counted.
    EXPECT_EQ(all.Length(), 13) << "every bubble in view, the blocker among them";
}

TEST_F(BoosterAreaTest, ProtectedCellsAreLeftOutOfEveryArea) {
    Build(10, 7, {". . .", ". .", "r g R g r g r", "g R g r g r", ". . . . . . ."});
    BoosterFunc::gridOverride() = grid.get();
    // These are the capital letters in the picture, counted from zero: R at index 2 of row 2 and
    // at index 1 of row 3.
    const std::vector<GridCell*> protectedCells = {Cell(2, 2), Cell(3, 1)};
    for (const char* behaviour :
         {"BoosterFuncArmageddon", "BoosterFuncFireball", "BoosterFuncLineburst", "BoosterFuncMulticolor",
          "BlastBallFunc", "RainbowBallFunc", "StraightBlastBallFunc"}) {
        SCOPED_TRACE(behaviour);
        // The hit cell is itself protected, so the area has to leave out even the cell the ball
        // struck.
        const CellsGroup area = Ball(behaviour)->GetArea(Cell(3, 1), Cell(4, 1));
        EXPECT_FALSE(area.ContainAny(protectedCells));
    }
}

TEST_F(BoosterAreaTest, TheColumnClimbsEveryOtherRowToTheCeiling) {
    Build(12, 7,
          {". . .", ". .", "r g b r g b r", "g b r g b r", "b r g b r g b", "g b . g b r", "r g b r g b r"});
    // Odd rows sit half a cell aside, so a straight column meets the same index in every second
    // row: 6, 4, 2. The gap at (5, 2) lies in a skipped row and does not end the climb.
    const CellsGroup column = BoosterAreas::GetColumnArea(*grid, Cell(6, 2), Cell(7, 2));
    ASSERT_EQ(column.Length(), 3);
    EXPECT_EQ(column.cells[0], Cell(6, 2));
    EXPECT_EQ(column.cells[1], Cell(4, 2));
    EXPECT_EQ(column.cells[2], Cell(2, 2));
    const CellsGroup oddColumn = BoosterAreas::GetColumnArea(*grid, Cell(5, 1), Cell(6, 1));
    EXPECT_EQ(oddColumn.Length(), 2) << "rows 5 and 3";
}

TEST_F(BoosterAreaTest, MulticolorTakesTheGroupsOfEveryColourTouchingTheLandingCell) {
    Build(10, 7, {". . .", ". .", "r r g g b b r", "r . g . . .", ". . . . . . ."});
    GridCell* free = Cell(3, 1);
    // The blues at (2, 4) and (2, 5) touch a green but not the landing cell, so they stay out and
    // the total is 3 + 3.
    const CellsGroup area = BoosterAreas::GetIdArea(*grid, free);
    // Touching (3, 1): reds (2,1) and (3,0) with (2,0); greens (2,2) with (2,3) and (3,2).
    EXPECT_EQ(area.Length(), 6);
    EXPECT_FALSE(area.Contain(free));
    EXPECT_FALSE(area.Contain(Cell(2, 6))) << "a red not linked to the landing cell";
}

TEST_F(BoosterAreaTest, TheThrowingSlantIsDrawnOncePerLandingCell) {
    Build(10, 7, {". . .", ". .", "r g b r g b r", "g b r g b r", ". . . . . . ."});
    BoosterFunc::gridOverride() = grid.get();
    auto* ball = dynamic_cast<ThrowingBallFunc*>(Ball("ThrowingBallFunc"));
    ASSERT_NE(ball, nullptr);
    // With no hit and no landing cell the answer is an empty area.
    EXPECT_EQ(ball->GetArea(nullptr, nullptr).Length(), 0);

    GridCell* a = Cell(4, 2);
    GridCell* b = Cell(4, 4);
    const CellsGroup first = ball->GetArea(Cell(3, 2), a);
    const float slant = ball->Slant();
    EXPECT_GE(slant, ThrowingBallFunc::kMinSlant);
    EXPECT_LE(slant, ThrowingBallFunc::kMaxSlant);
    for (int i = 0; i < 5; ++i) {
        const CellsGroup again = ball->GetArea(Cell(3, 2), a);
        EXPECT_EQ(ball->Slant(), slant);
        EXPECT_EQ(again.cells, first.cells) << "the same band while the aim stays on one cell";
    }
    int changes = 0;
    float last = slant;
    for (int i = 0; i < 6; ++i) {
        // The last call above was for a, so starting with b makes each of the six calls a change
        // of landing cell. The check below asks for five changes, which leaves room for one draw
        // that repeats the old value.
        ball->GetArea(Cell(3, 2), i % 2 ? a : b);
        if (ball->Slant() != last) ++changes;
        last = ball->Slant();
    }
    EXPECT_GE(changes, 5) << "a new landing cell draws a new slant";
    // The band runs against grid order: from the bottom rows up to the ceiling.
    ASSERT_GE(first.Length(), 2);
    // Neighbours in the list may share a row; the row index must not rise from one to the next.
    for (int i = 1; i < first.Length(); ++i) EXPECT_GE(first.cells[i - 1]->RowInd, first.cells[i]->RowInd);
}

}  // namespace
}  // namespace qv::boosters_test
