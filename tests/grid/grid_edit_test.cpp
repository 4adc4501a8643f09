// Construction mode: touch notices of cells and rebuilding the grid in place.

#include "grid_fixture.h"
#include "platform/physics2d.h"

namespace qv::test {
namespace {

// Handlers are called directly on cells, and the static events they raise are caught by
// subscriptions made before any grid exists, so one pair serves both the play and the edit grid.
// The second test changes the level that the grid already points to and lets Rebuild read it
// again.
TEST_F(GridTest, CellsRaiseTouchNoticesOnlyInConstructionMode) {
    std::vector<GridCell*> downs, enters;
    Subscription d(GridCell::GCPointerDownEvent(), [&](GridCell* c) { downs.push_back(c); });
    Subscription e(GridCell::GCDragEnterEvent(), [&](GridCell* c) { enters.push_back(c); });
    Build(5, 3, {}, GameMode::Play);
    Cell(2, 1)->PointerDownHandler();
    Cell(2, 1)->DragEnterHandler();
    EXPECT_TRUE(downs.empty());
    EXPECT_TRUE(enters.empty());
    grid->DestroyGrid();
    Build(5, 3, {}, GameMode::Edit);
    Cell(2, 1)->PointerDownHandler();
    Cell(3, 0)->DragEnterHandler();
    EXPECT_EQ(downs, (std::vector<GridCell*>{Cell(2, 1)}));
    EXPECT_EQ(enters, (std::vector<GridCell*>{Cell(3, 0)}));
    // Bubbles keep their circles disabled while the level is edited.
    Cell(2, 1)->SetObject(kRed);
    EXPECT_FALSE(Cell(2, 1)->Mainobject()->Collider()->Enabled());
}

TEST_F(GridTest, RebuildRefillsTheSameCellsForAChangedLevel) {
    MatchGrid& g = Build(5, 3, {". . .", ". .", "r g b"}, GameMode::Edit);
    GridCell* first = Cell(0, 0);
    level->SetVertSize(4);
    // Row 3 is odd and holds two cells, so column 1 is its last one.
    level->cells = {{3, 1, {{kBlue, 0}}}};
    g.Rebuild(catalog.get(), SortingOrder::Base, GameMode::Edit);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cells.size(), 3u + 2u + 3u + 2u);
    EXPECT_EQ(Cell(0, 0), first);
    EXPECT_EQ(g.GetNotEmptyCells(), (std::vector<GridCell*>{Cell(3, 1)}));
    // Five rows held 3+2+3+2+3 = 13 cells; a frame passes before the three surplus ones must be
    // gone.
    RunFrames(1);
    EXPECT_EQ(rt.FindObjectsOfType<GridCell>().size(), 10u);
}

}  // namespace
}  // namespace qv::test
