// Bubbles and overlays in cells: hits, protection pictures, protectors and the fall.

#include "grid_fixture.h"
#include "levelplay/objects/score_label.h"

namespace qv::test {
namespace {

// Hits and collects bubbles through a cell or a CellsGroup, then checks what changes at once and
// what needs frames. Cells are emptied inside the call, while the objects live on for their
// animation or fall, so tests take a Ref beforehand and poll it until it turns false. Callbacks,
// collection events and the shared fall counter show when the work has ended.
TEST_F(GridTest, TwoProtectionPicturesSurviveTwoHitsAndTheThirdDestroys) {
    Build(5, 3, {". . .", ". .", "r i r"});
    GridCell* cell = Cell(2, 1);
    Ref<MainObject> ice = cell->Mainobject();
    ASSERT_TRUE(ice);
    // Two pictures give a protection of 3: one hit for each picture and a last one that destroys.
    EXPECT_EQ(ice->Protection(), 3);

    cell->ShootHit(nullptr);
    EXPECT_EQ(ice->CurrentPicture(), "ice_1");
    EXPECT_EQ(cell->Mainobject(), ice.Get());
    cell->ShootHit(nullptr);
    EXPECT_EQ(ice->CurrentPicture(), "ice_2");
    EXPECT_EQ(cell->Mainobject(), ice.Get());

    bool destroyedCallback = false;
    cell->ShootHit([&] { destroyedCallback = true; });
    EXPECT_EQ(ice->CurrentPicture(), "ice_2");
    // The cell lets go at once; the bubble goes after its short destroy animation.
    EXPECT_TRUE(cell->IsEmpty());
    EXPECT_TRUE(ice);
    // The limit of 30 frames is about 0.86 s.
    ASSERT_TRUE(RunUntil([&] { return !ice; }, 30));
    EXPECT_TRUE(destroyedCallback);
}

TEST_F(GridTest, ABubbleThatCannotBeDestroyedOnlyShowsItsHit) {
    Build(5, 3, {". . .", ". .", "s"});
    int done = 0;
    Cell(2, 0)->ShootHit([&] { ++done; });
    // No frame has run, so the callback must come before ShootHit returns.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Cell(2, 0)->IsEmpty());
}

TEST_F(GridTest, AProtectorTakesTheHitAndTheBubbleStays) {
    Build(5, 3, {". . .", ". .", "R"});
    GridCell* cell = Cell(2, 0);
    Ref<OverlayObject> chain = cell->Overlay();
    int broke = 0;
    chain->HitEvent.Add([&] { ++broke; });
    int collected = 0;
    // The comparison adds 1 for the protector's id and 0 for others, so a notice for the bubble
    // would not change the sum.
    GameEvents::Current().CollectGridObjectEvent.Add([&](int id) { collected += (id == kProtector); });
    cell->ShootHit(nullptr);
    EXPECT_EQ(broke, 1);
    EXPECT_EQ(collected, 1);
    // Protection ends within the hit itself, although the overlay object may take up to 30 more
    // frames to disappear.
    EXPECT_FALSE(cell->Protected());
    EXPECT_EQ(cell->Mainobject()->ID(), kRed);
    ASSERT_TRUE(RunUntil([&] { return !chain; }, 30));
}

TEST_F(GridTest, AreaCollectionLeavesTheProtectorOfItsOwnCell) {
    Build(5, 3, {". . .", ". .", "R"});
    GridCell* cell = Cell(2, 0);
    CellsGroup group({cell});
    bool done = false;
    // Unlike a direct ShootHit, which the protector absorbs, this collection takes the bubble from
    // under it.
    group.ShootCollect(10, true, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    // IsEmpty looks at the bubble alone: the cell counts as empty while its overlay is still
    // there.
    EXPECT_TRUE(cell->IsEmpty());
    ASSERT_NE(cell->Overlay(), nullptr);
    EXPECT_TRUE(cell->Overlay()->IsProtector());
}

TEST_F(GridTest, ABubbleWithoutScoreRaisesTheNoticeButEarnsNothing) {
    Build(5, 3, {". . .", ". .", "n r"});
    std::vector<int> ids;
    GameEvents::Current().CollectGridObjectEvent.Add([&](int id) { ids.push_back(id); });
    bool done = false;
    bool popped = false;
    // The group is a temporary that dies at the end of this statement, so the fall and its
    // callback must work without it.
    CellsGroup({Cell(2, 0)}).FallDownCollect(25, [&] { done = true; });
    CellsGroup({Cell(2, 1)}).ShootCollect(25, false, [&] { popped = true; });
    ASSERT_TRUE(RunUntil([&] { return popped; }));
    // One label, over the popped red bubble.
    EXPECT_EQ(rt.FindObjectsOfType<ScoreLabel>().size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    RunFrames(3);
    // Red comes first because its pop ends before the other bubble has finished falling.
    EXPECT_EQ(ids, (std::vector<int>{kRed, kNoScore}));
    // Only falling scoring bubbles add their score; this one had none.
    EXPECT_EQ(scoreAdded, 0);
}

TEST_F(GridTest, FallDownCountReturnsToZeroOnlyAfterTheLastFall) {
    Build(8, 5, {". . . . .", ". . . .", ". . . . .", ". . . .", "r g b r g", "r . b g"});
    // Rows 0 to 3 are empty, so nothing holds the five bubbles of row 4 and the three of row 5.
    std::vector<GridCell*> falling = grid->GetDetacheCells();
    ASSERT_EQ(falling.size(), 8u);
    int landed = 0;
    GameEvents::Current().CollectFallDownGridObjectEvent.Add([&](int) { ++landed; });
    bool allDone = false;
    CellsGroup(falling).FallDownCollect(10, [&] { allDone = true; });
    EXPECT_EQ(MainObject::FallDownCount(), 8);
    for (GridCell* c : falling) EXPECT_TRUE(c->IsEmpty());
    int framesWithPartialLanding = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Checked on every poll: the counter must drop in step with the landing events, for
        // example to 5 after three landings.
        EXPECT_EQ(MainObject::FallDownCount(), 8 - landed);
        if (landed > 0 && landed < 8) ++framesWithPartialLanding;
        return allDone;
    }));
    EXPECT_EQ(MainObject::FallDownCount(), 0);
    EXPECT_EQ(landed, 8);
    // Eight scoring bubbles at 10 each.
    EXPECT_EQ(scoreAdded, 80);
    RunFrames(2);
    EXPECT_TRUE(rt.FindObjectsOfType<MainObject>().empty());
}

TEST_F(GridTest, ABubbleDestroyedMidFallDoesNotKeepTheBoardWaiting) {
    Build(6, 3, {". . .", ". .", ". . .", "r"});
    Ref<MainObject> m = Cell(3, 0)->Mainobject();
    CellsGroup({Cell(3, 0)}).FallDownCollect(10, nullptr);
    EXPECT_EQ(MainObject::FallDownCount(), 1);
    rt.DestroyImmediate(&m->gameObject());
    // Destruction itself has to lower the counter, since this bubble will not land; otherwise code
    // waiting for zero would wait forever.
    EXPECT_EQ(MainObject::FallDownCount(), 0);
}

TEST_F(GridTest, AFallingProtectorCountsOnceAsCollected) {
    Build(6, 3, {". . .", ". .", ". . .", "R"});
    int protectorCollected = 0;
    GameEvents::Current().CollectGridObjectEvent.Add(
        [&](int id) { protectorCollected += (id == kProtector); });
    bool done = false;
    CellsGroup(grid->GetDetacheCells()).FallDownCollect(10, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // Extra frames give a late second notice the chance to show up in the count.
    RunFrames(3);
    EXPECT_EQ(protectorCollected, 1);
    EXPECT_EQ(Cell(3, 0)->Overlay(), nullptr);
}

}  // namespace
}  // namespace qv::test
