// Layout of the hexagonal grid: cell positions, row shapes, neighbours, index checks and rows.

#include "grid_fixture.h"
#include "levelplay/grid/neighbors.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"

namespace qv::test {
namespace {

TEST_F(GridTest, RowsAlternateFullAndShortCentredOnZero) {
    MatchGrid& g = Build(6, 11, {});
    const float r = g.BubleRadius;
    ASSERT_GT(r, 0.0f);
    EXPECT_EQ(g.GetRow(0)->Length(), 11);
    EXPECT_EQ(g.GetRow(1)->Length(), 10);
    EXPECT_FLOAT_EQ(Cell(0, 0)->gameObject().LocalPosition().x, -10.0f * r);
    EXPECT_FLOAT_EQ(Cell(1, 0)->gameObject().LocalPosition().x, -9.0f * r);
    EXPECT_FLOAT_EQ(Cell(0, 10)->gameObject().LocalPosition().x, 10.0f * r);
    // Row 0 sits one radius below the top edge of the view; rows step down by sqrt(3) r.
    EXPECT_FLOAT_EQ(Cell(0, 0)->gameObject().LocalPosition().y, g.ViewHalfSize() - r);
    EXPECT_FLOAT_EQ(g.yStep, 2.0f * r * 0.866025447845459f);
    EXPECT_FLOAT_EQ(Cell(3, 2)->gameObject().LocalPosition().y, g.yStart - 3.0f * g.yStep);
    EXPECT_TRUE(g.GetRow(0)->IsSeviceRow);
    EXPECT_TRUE(g.GetRow(1)->IsSeviceRow);
    EXPECT_TRUE(g.GetRow(2)->isTopObjectRow);
    EXPECT_FALSE(g.GetRow(3)->isTopObjectRow);
    EXPECT_EQ(g.Cells.size(), 3u * 11u + 3u * 10u);
}

struct NeighbourCase {
    int row, col;
    // Expected (row, col) per direction, or (-1, -1) for none.
    std::pair<int, int> left, right, topLeft, topRight, bottomLeft, bottomRight;
};

TEST_F(GridTest, NeighboursFollowTheRowParity) {
    Build(5, 4, {});
    const std::pair<int, int> none{-1, -1};
    const NeighbourCase cases[] = {
        // Even row, inner cell: upper and lower neighbours at columns c-1 and c.
        {2, 1, {2, 0}, {2, 2}, {1, 0}, {1, 1}, {3, 0}, {3, 1}},
        // Even row, first column: nothing on the left side.
        {2, 0, none, {2, 1}, none, {1, 0}, none, {3, 0}},
        // Even row, last column: the shorter odd rows end one column earlier.
        {2, 3, {2, 2}, none, {1, 2}, none, {3, 2}, none},
        // Odd row, last cell: both right-hand diagonals exist in the longer rows.
        {1, 2, {1, 1}, none, {0, 2}, {0, 3}, {2, 2}, {2, 3}},
        // Odd row, first cell.
        {3, 0, none, {3, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}},
        // The first row has no upper neighbours, the last no lower ones.
        {0, 1, {0, 0}, {0, 2}, none, none, {1, 0}, {1, 1}},
        {4, 1, {4, 0}, {4, 2}, {3, 0}, {3, 1}, none, none},
    };
    auto at = [&](std::pair<int, int> rc) -> GridCell* {
        return rc == none ? nullptr : Cell(rc.first, rc.second);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
        NeighBors n(Cell(c.row, c.col));
        EXPECT_EQ(n.Left, at(c.left));
        EXPECT_EQ(n.Right, at(c.right));
        EXPECT_EQ(n.TopLeft, at(c.topLeft));
        EXPECT_EQ(n.TopRight, at(c.topRight));
        EXPECT_EQ(n.BottomLeft, at(c.bottomLeft));
        EXPECT_EQ(n.BottomRight, at(c.bottomRight));
        // Cells keeps the fixed order Left, Right, TopLeft, BottomLeft, TopRight, BottomRight.
        std::vector<GridCell*> expected;
        for (auto rc : {c.left, c.right, c.topLeft, c.bottomLeft, c.topRight, c.bottomRight})
            if (rc != none) expected.push_back(at(rc));
        EXPECT_EQ(n.Cells, expected);
    }
}

TEST_F(GridTest, NeighboursSortByContentAndId) {
    Build(5, 4, {". . . .", ". . .", ". r g .", "r . r"});
    NeighBors n(Cell(2, 0), kRed);
    // Right (2,1) red, TopRight (1,0) empty, BottomRight (3,0) red.
    EXPECT_EQ(n.NotEmptyCells, (std::vector<GridCell*>{Cell(2, 1), Cell(3, 0)}));
    EXPECT_EQ(n.EqualIDCells, (std::vector<GridCell*>{Cell(2, 1), Cell(3, 0)}));
    EXPECT_EQ(n.EmptyCells, (std::vector<GridCell*>{Cell(1, 0)}));
    NeighBors plain(Cell(2, 0));
    EXPECT_TRUE(plain.EqualIDCells.empty());
    plain.Remove(Cell(2, 1));
    EXPECT_EQ(plain.Right, nullptr);
    EXPECT_FALSE(plain.Contain(Cell(2, 1)));
    EXPECT_FALSE(plain.Contain(nullptr));
}

TEST_F(GridTest, EmptyNeighbourPreferenceFallsBackInOrder) {
    // Around (3,1) (odd row): BottomLeft (4,1), Left (3,0), TopLeft (2,1).
    MatchGrid& g = Build(6, 4, {". . . .", ". . .", ". . . .", "r . .", ". r . ."});
    (void)g;
    NeighBors n(Cell(3, 1));
    EXPECT_EQ(n.GetEmpty(true, true), Cell(2, 1));
    Cell(2, 1)->SetObject(kGreen);
    NeighBors full(Cell(3, 1));
    EXPECT_EQ(full.GetEmpty(true, true), nullptr);
    EXPECT_EQ(full.GetEmptyRightBottom(), Cell(4, 2));
    EXPECT_EQ(full.GetEmpty(false, false), Cell(3, 2));
}

TEST_F(GridTest, IndexerReachesOnlyTheLevelsOwnRows) {
    MatchGrid& g = Build(4, 3, {". . .", ". .", ". r .", ". r"});
    g.AddEmptyRow();
    ASSERT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g(4, 0), nullptr);
    EXPECT_TRUE(g.ErrFlag());
    EXPECT_NE(g(3, 1), nullptr);
    EXPECT_FALSE(g.ErrFlag());
    // Odd rows are one shorter.
    EXPECT_EQ(g(1, 2), nullptr);
    EXPECT_TRUE(g.ErrFlag());
    EXPECT_EQ(g(-1, 0), nullptr);
    EXPECT_EQ(g(0, -1), nullptr);
    g.Set(9, 0, Cell(0, 0));
    EXPECT_TRUE(g.ErrFlag());
    EXPECT_EQ(g.GetRow(6), nullptr);
    EXPECT_TRUE(g.ErrFlag());
    EXPECT_TRUE(MatchGrid::ok(3, 9, 4, 11));
    EXPECT_FALSE(MatchGrid::ok(3, 10, 4, 11));
    // The row containers check their own range the same way.
    GridRow* row = g.GetRow(1);
    EXPECT_EQ((*row)[2], nullptr);
    EXPECT_TRUE(row->ErrFlag());
    EXPECT_NE((*row)[1], nullptr);
    EXPECT_FALSE(row->ErrFlag());
}

TEST_F(GridTest, EmptyRowRuleKeepsTwoEmptyRowsBelowTheLowestBubble) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        int expectedRows;
    };
    const Case cases[] = {
        {"bubble in the last row", {". . .", ". .", "r . .", ". r", "r . ."}, 7},
        {"one empty row left", {". . .", ". .", "r . .", ". r"}, 6},
        {"two empty rows left", {". . .", ". .", "r . ."}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchGrid& g = Build(5, 3, c.picture);
        int added = 0;
        Subscription sub(MatchGrid::AddEmtyRowEvent(), [&](GridRow*, int) { ++added; });
        g.AddEmptyRow();
        EXPECT_EQ(g.RowCount(), c.expectedRows);
        EXPECT_EQ(added, c.expectedRows - 5);
        EXPECT_EQ(g.GetEmptyRowsCount(), 2);
        // Appended rows are working space and are never drawn.
        for (int k = 5; k < g.RowCount(); ++k) {
            GridCell* first = (*g.GetRow(k))[0];
            EXPECT_EQ(first->RowInd, k);
            EXPECT_FLOAT_EQ(first->gameObject().LocalPosition().y,
                            g.yStart - g.yStep * static_cast<float>(k));
        }
        grid->DestroyGrid();
    }
}

TEST_F(GridTest, AppendedRowsStayInvisibleInConstructionMode) {
    MatchGrid& g = Build(4, 3, {". . .", ". .", "r . .", ". r"}, GameMode::Edit);
    g.AddEmptyRow();
    ASSERT_EQ(g.RowCount(), 6);
    EXPECT_TRUE((*g.GetRow(3))[0]->SRenderer()->Enabled());
    EXPECT_FALSE((*g.GetRow(4))[0]->SRenderer()->Enabled());
    EXPECT_FALSE((*g.GetRow(5))[1]->SRenderer()->Enabled());
}

TEST_F(GridTest, PlayKeepsCollisionCirclesOnlyInTheCeilingRow) {
    MatchGrid& g = Build(5, 3, {});
    for (int k = 0; k < g.RowCount(); ++k) {
        GridCell* c = (*g.GetRow(k))[0];
        EXPECT_EQ(c->CollisionCircle() != nullptr, k == 2) << "row " << k;
        EXPECT_EQ(c->SRenderer(), nullptr);
    }
}

TEST_F(GridTest, ContentQueriesReadRowsFromTheTop) {
    MatchGrid& g = Build(6, 4, {". . . .", ". . .", "r g . n", "* . R", "i"});
    EXPECT_EQ(g.GetNotEmptyCells(), (std::vector<GridCell*>{Cell(2, 0), Cell(2, 1), Cell(2, 3), Cell(3, 0),
                                                            Cell(3, 2), Cell(4, 0)}));
    // Five scoring bubbles and two overlays; the bubble without score does not count.
    EXPECT_EQ(g.GetObjectCountWithScore(), 7);
    EXPECT_EQ(g.GetObjectsCountByID(kRed), 3);
    EXPECT_EQ(g.GetMainObjectsDataDict(),
              (std::map<int, int>{{kRed, 3}, {kGreen, 1}, {kIce, 1}, {kNoScore, 1}}));
    EXPECT_EQ(g.GetGridCellAtPosition(Cell(3, 2)->gameObject().Position(), 0.01f), Cell(3, 2));
    EXPECT_EQ(g.GetGridCellAtPosition({100.0f, 100.0f, 0.0f}, 0.01f), nullptr);
    // Neither protected cells nor cells with any overlay are picked without includeProtected.
    for (int i = 0; i < 50; ++i) {
        GridCell* c = g.GetRandomVisible(false);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->Overlay());
    }
    EXPECT_EQ(Cell(2, 0)->ToString(), "cell : [ row: 2 , col: 0]");
    EXPECT_TRUE(Cell(3, 2)->Protected());
    EXPECT_FALSE(Cell(3, 0)->Protected());
    EXPECT_TRUE(Cell(2, 0)->IsMatchable());
    EXPECT_FALSE(Cell(4, 0)->IsMatchable());
}

TEST_F(GridTest, LevelRecordsOutsideTheGridOrWithUnknownIdsPlaceNothing) {
    auto lvl = test::DrawLevel(4, 3, {}, *catalog);
    lvl->cells.push_back({1, 2, {{kRed, 0}}});                   // odd rows hold two cells here
    lvl->cells.push_back({7, 0, {{kRed, 0}}});                   // below the level
    lvl->cells.push_back({2, 0, {{999, 0}}});                    // not in the catalog
    lvl->cells.push_back({2, 1, {{kProtector, 0}, {kRed, 0}}});  // overlay listed before its bubble
    lvl->cells.push_back({2, 2, {{kBlue, 3}}});
    level = std::move(lvl);
    grid = std::make_unique<MatchGrid>(level.get(), catalog.get(), container, SortingOrder::Base,
                                       GameMode::Play);
    EXPECT_EQ(grid->GetNotEmptyCells(), (std::vector<GridCell*>{Cell(2, 1), Cell(2, 2)}));
    EXPECT_EQ(Cell(2, 1)->Overlay(), nullptr);
    EXPECT_EQ(Cell(2, 2)->GetGridObjectsStates(), (std::vector<GridObjectState>{{kBlue, 3}}));
}

TEST_F(GridTest, MatchGridInstanceIsTheNewestGrid) {
    MatchGrid& g = Build(4, 3, {});
    EXPECT_EQ(MatchGrid::Instance(), &g);
    grid.reset();
    EXPECT_EQ(MatchGrid::Instance(), nullptr);
}

}  // namespace
}  // namespace qv::test
