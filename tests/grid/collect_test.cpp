// Match areas, the hanging rule, the booster areas and the scores of a shot.

#include "grid_fixture.h"
#include "levelplay/collect/shot_score.h"
#include "levelplay/objects/score_label.h"
#include "platform/physics2d.h"

namespace qv::test {
namespace {

std::vector<std::pair<int, int>> Places(const CellsGroup& g) {
    std::vector<std::pair<int, int>> out;
    for (GridCell* c : g.cells) out.emplace_back(c->RowInd, c->ColumnInd);
    return out;
}

TEST_F(GridTest, TheMatchFloodsFromTheFreeCell) {
    // (3,1) is free; red (3,0) on its left and red (3,2) on its right are not connected to each
    // other, yet both touch the free cell, and (4,2) hangs on to (3,2).
    Build(7, 5, {". . . . .", ". . . .", "g g g g g", "r . r g", "g g r g g"});
    MatchGroup area = grid->GetIdArea(Cell(3, 1), kRed, false, false);
    EXPECT_EQ(Places(area), (std::vector<std::pair<int, int>>{{3, 0}, {3, 2}, {4, 2}}));
    EXPECT_FALSE(area.Contain(Cell(3, 1)));
    EXPECT_TRUE(grid->GetIdArea(Cell(3, 1), kBlue, false, false).cells.empty());
}

TEST_F(GridTest, AProtectedCellNeitherJoinsNorCarriesTheMatch) {
    // The protected red (3,2) sits between the free cell and red (3,3).
    Build(7, 5, {". . . . .", ". . . .", "g g g g g", "r . R r", "g g g g g"});
    MatchGroup area = grid->GetIdArea(Cell(3, 1), kRed, false, false);
    EXPECT_EQ(Places(area), (std::vector<std::pair<int, int>>{{3, 0}}));
    MatchGroup all = grid->GetIdArea(Cell(3, 1), kRed, true, false);
    EXPECT_EQ(Places(all), (std::vector<std::pair<int, int>>{{3, 0}, {3, 2}, {3, 3}}));
}

// Further out in the flood the rule is the same: a protected cell reached from a red that joined
// neither joins nor lets the reds behind it in.
TEST_F(GridTest, AProtectedCellFurtherOutNeitherJoinsNorCarriesTheMatch) {
    using Places_ = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        const char* row3;  // (3,1) is the free cell; rows 2 and 4 are green
        Places_ without, with;
    };
    const Case cases[] = {
        {"in the second ring", "g . r R r g", {{3, 2}}, {{3, 2}, {3, 3}, {3, 4}}},
        {"in the third ring", "g . r r R r", {{3, 2}, {3, 3}}, {{3, 2}, {3, 3}, {3, 4}, {3, 5}}},
    };
    for (const Case& c : cases) {
        Build(7, 7, {". . . . . . .", ". . . . . .", "g g g g g g g", c.row3, "g g g g g g g"});
        EXPECT_EQ(Places(grid->GetIdArea(Cell(3, 1), kRed, false, false)), c.without) << c.what;
        EXPECT_EQ(Places(grid->GetIdArea(Cell(3, 1), kRed, true, false)), c.with) << c.what;
    }
}

TEST_F(GridTest, ABlockerNextToTheFreeCellIsTheWholeArea) {
    Build(7, 5, {". . . . .", ". . . .", "g g x g g", "r . r g"});
    MatchGroup area = grid->GetIdArea(Cell(3, 1), kRed, false, false);
    EXPECT_EQ(Places(area), (std::vector<std::pair<int, int>>{{2, 2}}));
    MatchGroup bypass = grid->GetIdArea(Cell(3, 1), kRed, false, true);
    EXPECT_EQ(bypass.Length(), 2);
    EXPECT_EQ(Places(grid->GetAroundArea(nullptr, Cell(3, 1), 100.0f, false, false)),
              (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(GridTest, AClusterHangingOnlyThroughPoppedBubblesDrops) {
    // Rows 4-5 hang from the ceiling only through the reds of row 3 (and a stone on the left
    // keeps its own link through the ceiling).
    Build(8, 5, {". . . . .", ". . . .", "s . g . .", "s r r .", ". . g b b", ". . b b"});
    EXPECT_TRUE(grid->GetDetacheCells().empty());
    bool done = false;
    CellsGroup({Cell(3, 1), Cell(3, 2)}).ShootCollect(10, false, [&] { done = true; });
    // The cells are empty at once, before the animation ends.
    std::vector<GridCell*> falling = grid->GetDetacheCells();
    EXPECT_EQ(falling, (std::vector<GridCell*>{Cell(4, 2), Cell(4, 3), Cell(4, 4), Cell(5, 2), Cell(5, 3)}));
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    // A link of any kind to row 2 keeps a bubble: the stone of (3,0) stays with (2,0).
    EXPECT_FALSE(Cell(3, 0)->IsEmpty());
}

TEST_F(GridTest, ServiceRowBubblesStayOnlyWhenLinkedToTheCeiling) {
    Build(6, 4, {"r . . g", "r . .", "r . . ."});
    EXPECT_EQ(grid->GetDetacheCells(), (std::vector<GridCell*>{Cell(0, 3)}));
}

TEST_F(GridTest, ProtectorsNextToACollectedGroupBreakOnce) {
    Build(7, 5, {". . . . .", ". . . .", "r r G . .", ". . .", ". . . . ."});
    Ref<OverlayObject> chain = Cell(2, 2)->Overlay();
    int breaks = 0;
    chain->HitEvent.Add([&] { ++breaks; });
    bool done = false;
    CellsGroup({Cell(2, 0), Cell(2, 1)}).ShootCollect(10, true, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(Cell(2, 2)->Protected());
    EXPECT_EQ(Cell(2, 2)->Mainobject()->ID(), kGreen);
}

TEST_F(GridTest, TheShotAndItsDropPayAsTheComboSays) {
    // A three-cell area with a combo of 2 pays once, with the combo before it grows...
    EXPECT_EQ(ShotScore::ShootScore(3, 10, 2), 135);
    // ...and the bubbles dropped by the same shot each pay the score of the grown combo.
    EXPECT_EQ(ShotScore::BubbleScore(10, 3), 25);
    EXPECT_EQ(ShotScore::BubbleScore(10, 0), 10);
    EXPECT_EQ(ShotScore::BubbleScore(10, 20), 50);
    EXPECT_EQ(ShotScore::AverageScore(4, 10, 40), 100);
}

TEST_F(GridTest, CollectingAnAreaShowsTheBubbleScoreButAddsNothing) {
    Build(6, 5, {". . . . .", ". . . .", "r r r g g"});
    std::vector<int> ids;
    GameEvents::Current().CollectGridObjectEvent.Add([&](int id) { ids.push_back(id); });
    bool done = false;
    MatchGroup area = grid->GetIdArea(Cell(3, 0), kRed, false, false);
    ASSERT_EQ(Places(area), (std::vector<std::pair<int, int>>{{2, 0}, {2, 1}, {2, 2}}));
    area.ShootCollect(ShotScore::BubbleScore(10, 3), true, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    EXPECT_EQ(ids, (std::vector<int>{kRed, kRed, kRed}));
    EXPECT_EQ(scoreAdded, 0);
    auto labels = rt.FindObjectsOfType<ScoreLabel>();
    ASSERT_EQ(labels.size(), 3u);
    for (ScoreLabel* l : labels) EXPECT_EQ(l->text, "25");
}

TEST_F(GridTest, ASequencedCollectionPopsOneBubbleAfterAnother) {
    Build(6, 5, {". . . . .", ". . . .", "r r r r g"});
    std::vector<std::int64_t> frames;
    GameEvents::Current().CollectGridObjectEvent.Add([&](int) { frames.push_back(rt.GetTime().frameCount); });
    bool done = false;
    CellsGroup({Cell(2, 0), Cell(2, 1), Cell(2, 2), Cell(2, 3)}).ShootCollect(10, true, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 60));
    ASSERT_EQ(frames.size(), 4u);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GT(frames[i], frames[i - 1]);
    // All at once when not sequenced.
    frames.clear();
    done = false;
    Build(6, 5, {". . . . .", ". . . .", "r r r r g"});
    CellsGroup({Cell(2, 0), Cell(2, 1), Cell(2, 2), Cell(2, 3)}).ShootCollect(10, false, [&] {
        done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done; }, 60));
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames.front(), frames.back());
}

TEST_F(GridTest, CellsGroupKeepsDistinctCellsInOrder) {
    Build(5, 3, {});
    CellsGroup g;
    g.Add(nullptr);
    g.Add(Cell(2, 0));
    g.Add(Cell(2, 1));
    g.Add(Cell(2, 0));
    EXPECT_EQ(g.Length(), 2);
    EXPECT_EQ(g.lastAddedCell, Cell(2, 1));
    g.Remove(Cell(3, 0));
    g.Remove(Cell(2, 0));
    EXPECT_EQ(g.cells, (std::vector<GridCell*>{Cell(2, 1)}));
    EXPECT_TRUE(g.ContainAny({Cell(0, 0), Cell(2, 1)}));
    MatchGroup a, b;
    a.AddRange({Cell(2, 0), Cell(2, 1)});
    b.AddRange({Cell(2, 1), Cell(2, 0)});
    EXPECT_TRUE(a.IsEqual(b));
    b.Merge(g);
    EXPECT_EQ(b.Length(), 2);
    bool done = false;
    CellsGroup().FallDownCollect(10, [&] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(GridTest, BoosterAreasAlongARayAndAroundTheLandingCell) {
    Build(7, 5, {". . . . .", ". . . .", "r g b r g", "g R b g", "b r g b r"});
    const Vector2 origin = Cell(4, 2)->gameObject().Position().XY();
    // Straight up from (4,2): (2,2) is two rows up in the same column of an even row.
    GridRay up{origin, {0.0f, 1.0f}};
    CellsGroup wide = grid->GetAreaAlongRay(nullptr, nullptr, up, 0.01f, false, false);
    EXPECT_EQ(Places(wide), (std::vector<std::pair<int, int>>{{2, 2}, {4, 2}}));
    // Around (3,1) (protected) with a radius a bit over one cell: protected cells only when allowed.
    const float r = grid->BubleRadius;
    CellsGroup around = grid->GetAroundArea(nullptr, Cell(3, 1), 2.0f * r + 0.01f, false, true);
    EXPECT_FALSE(around.Contain(Cell(3, 1)));
    EXPECT_EQ(around.Length(), 6);
    EXPECT_EQ(grid->GetAroundArea(nullptr, Cell(3, 1), 2.0f * r + 0.01f, true, true).Length(), 7);
    // The physical ray meets the bubbles' circles in hit order, along row 4 from either side.
    const Vector2 leftOfRow = Cell(4, 0)->gameObject().Position().XY() - Vector2{1.0f, 0.0f};
    const Vector2 rightOfRow = Cell(4, 4)->gameObject().Position().XY() + Vector2{1.0f, 0.0f};
    CellsGroup hits = grid->GetAreaAlongRay(nullptr, nullptr, GridRay{leftOfRow, {1.0f, 0.0f}}, false, false);
    EXPECT_EQ(Places(hits), (std::vector<std::pair<int, int>>{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}));
    CellsGroup back =
        grid->GetAreaAlongRay(nullptr, nullptr, GridRay{rightOfRow, {-1.0f, 0.0f}}, false, false);
    EXPECT_EQ(Places(back), (std::vector<std::pair<int, int>>{{4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}}));
}

// The whole chain of one shot, headless: an area is popped, the bubbles that hung on it fall under
// real physics and score, and the board's counters come back to rest.
TEST_F(GridTest, AShotPopsItsAreaAndTheDetachedBubblesFallAndScore) {
    Build(9, 5, {". . . . .", ". . . .", "g g b g g", ". b b .", "r . . r .", "r r . r"});
    const int goodShoots = 2;
    int landed = 0;
    int collected = 0;
    GameEvents::Current().CollectGridObjectEvent.Add([&](int) { ++collected; });
    GameEvents::Current().CollectFallDownGridObjectEvent.Add([&](int) { ++landed; });

    // The shot settles in the free cell (4,2), next to the blue bubbles.
    MatchGroup area = grid->GetIdArea(Cell(4, 2), kBlue, false, false);
    ASSERT_EQ(Places(area), (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {2, 2}}));
    const int shotScore = ShotScore::ShootScore(area.Length(), 10, goodShoots);
    EXPECT_EQ(shotScore, 135);
    const int bubbleScore = ShotScore::BubbleScore(10, goodShoots + 1);
    bool popped = false;
    area.ShootCollect(bubbleScore, true, [&] { popped = true; });
    ASSERT_TRUE(RunUntil([&] { return popped; }, 60));
    EXPECT_EQ(scoreAdded, 0);

    CellsGroup detached(grid->GetDetacheCells());
    EXPECT_EQ(Places(detached), (std::vector<std::pair<int, int>>{{4, 0}, {4, 3}, {5, 0}, {5, 1}, {5, 3}}));
    detached.FallDownCollect(bubbleScore, nullptr);
    EXPECT_EQ(MainObject::FallDownCount(), 5);
    grid->AddEmptyRow();
    ASSERT_TRUE(RunUntil([] { return MainObject::FallDownCount() == 0; }));
    EXPECT_EQ(landed, 5);
    EXPECT_EQ(collected, 3 + 5);
    EXPECT_EQ(scoreAdded, 5 * 25);
    EXPECT_EQ(grid->GetNotEmptyCells().size(), 4u);
    EXPECT_TRUE(grid->GetDetacheCells().empty());
    EXPECT_EQ(grid->GetEmptyRowsCount(), 2 + 4);
}

}  // namespace
}  // namespace qv::test
