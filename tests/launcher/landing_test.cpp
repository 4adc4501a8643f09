#include "launcher_fixture.h"
#include "levelplay/objects/overlay_object.h"

namespace qv::launcher_test {
namespace {

class LandingTest : public LauncherFixture {
protected:
    void Start(const std::vector<std::string>& picture, Vector2 at = {0, -4}) {
        Build(10, 7, picture);
        MakeLauncher(at, grid.get());
        StartLauncher();
    }
    // The landing as the flight ends it, for a ball of the colour made beside the launcher.
    Ref<ShootBubble> Land(int id, GridCell* hit, GridCell* free) {
        ShootBubble* ball = launcher->InstantiateShootBubble(id, {0, -3, 0});
        bool isMatch = false;
        area = ball->GetShootArea(hit, free, *grid, isMatch);
        Ref<ShootBubble> ref(ball);
        ball->ApplyShootBubbleToGrid(hit, free, area ? &*area : nullptr);
        return ref;
    }
    std::optional<CellsGroup> area;
};

TEST_F(LandingTest, NextToOneBubbleOfItsColourTheBallIsPlaced) {
    Start({". . .", ". .", "r s s s s s s"});
    // (3, 0) touches the red at (2, 0) and the stone at (2, 1).
    Ref<ShootBubble> ball = Land(kRed, Cell(2, 0), Cell(3, 0));
    EXPECT_EQ(area->Length(), 1);
    EXPECT_FALSE(Exists(ball.Get())) << "the flying ball is replaced at once";
    ASSERT_NE(Cell(3, 0)->Mainobject(), nullptr);
    EXPECT_EQ(Cell(3, 0)->Mainobject()->ID(), kRed);
}

TEST_F(LandingTest, NextToTwoConnectedBubblesTheBallBurstsAndIsNeverPlaced) {
    Start({". . .", ". .", "r r s s s s s"});
    Ref<ShootBubble> ball = Land(kRed, Cell(2, 0), Cell(3, 0));
    EXPECT_EQ(area->Length(), 2);
    EXPECT_TRUE(Cell(3, 0)->IsEmpty());
    EXPECT_TRUE(Exists(ball.Get())) << "it stays where it arrived for a moment";
    RunSeconds(0.1f);
    EXPECT_TRUE(Exists(ball.Get()));
    RunSeconds(0.2f);
    EXPECT_FALSE(Exists(ball.Get()));
}

TEST_F(LandingTest, TwoSeparateBubblesOfTheColourBothTouchingTheLandingCellBurst) {
    // (3, 1) touches (2, 1) and (2, 2) above it and (3, 0) beside it; only the first and last are red.
    Start({". . .", ". .", "s r s s s s s", " r . s s s s"});
    Land(kRed, Cell(2, 1), Cell(3, 1));
    EXPECT_EQ(area->Length(), 2);
    EXPECT_TRUE(Cell(3, 1)->IsEmpty());
}

TEST_F(LandingTest, NextToABlockerTheBallIsPlacedAndCollectedWithTheBlocker) {
    // (3, 0) touches the reds at (2, 0) and (3, 1), a match but for the blocker at (2, 1).
    Start({". . .", ". .", "r x s s s s s", " . r s s s s"});
    int matches = 0;
    GameEvents::Current().MatchCollectByIdEvent.Add([&](int, const CellsGroup&) { ++matches; });
    // Aim through the launcher so its shoot area and blocker are the ones the landing uses.
    launcher->SetShootTargets(Cell(2, 0), Pos(Cell(2, 0)) + Vector2{0.1f, -0.1f}, launcher->shootBubble());
    ASSERT_EQ(launcher->freeTargetGridCell(), Cell(3, 0));
    ASSERT_EQ(launcher->matchBlocker(), Cell(2, 1));
    ASSERT_EQ(launcher->ShootAreaLength(), 1);
    launcher->shootBubble()->ApplyShootBubbleToGrid(Cell(2, 0), Cell(3, 0), launcher->shootGridCellsArea());
    ASSERT_FALSE(Cell(3, 0)->IsEmpty()) << "placed normally";

    bool done = false;
    launcher->ShootCollect([&] { done = true; });
    // Both cells are paid at no combo: 2 x (10 + 15).
    EXPECT_EQ(scoreAdded, 50);
    EXPECT_EQ(launcher->GoodShoots(), 1);
    EXPECT_EQ(matches, 0);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(Cell(2, 1)->IsEmpty()) << "the blocker goes";
    EXPECT_TRUE(Cell(3, 0)->IsEmpty()) << "and the placed bubble with it";
    EXPECT_FALSE(Cell(2, 0)->IsEmpty());
    EXPECT_FALSE(Cell(3, 1)->IsEmpty());
}

TEST_F(LandingTest, AHitOnAProtectedCellOnlyBreaksTheProtector) {
    Start({". . .", ". .", "R s s s s s s"});
    GridCell* hit = Cell(2, 0);
    ASSERT_TRUE(hit->Protected());
    bool called = false;
    hit->ShootHit([&] { called = true; });
    EXPECT_FALSE(called) << "the protector takes the hit alone";
    RunSeconds(0.5f);
    EXPECT_FALSE(hit->Protected());
    ASSERT_NE(hit->Mainobject(), nullptr);
    EXPECT_EQ(hit->Mainobject()->ID(), kRed);

    // Unprotected now, the next hit reaches the bubble (a plain bubble survives it).
    hit->ShootHit([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(hit->IsEmpty());
}

TEST_F(LandingTest, AHitOnAnEmptyCellOnlyCompletes) {
    Start({". . .", ". .", "r s s s s s s"});
    bool called = false;
    Cell(4, 3)->ShootHit([&] { called = true; });
    EXPECT_TRUE(called);
}

// A shot straight up into a gap of the ceiling row, through aiming, release and flight.
TEST_F(LandingTest, AShotIntoTheCeilingLandsInTheTopRowCellItHit) {
    Build(10, 7, {". . .", ". .", "r . . . . . r"});
    const Vector2 gap = Pos(Cell(2, 3));
    MakeLauncher({gap.x, -4}, grid.get());
    StartLauncher();
    const int id = launcher->shootBubble()->ID();
    Aim(gap + Vector2{0, 1});
    ASSERT_EQ(launcher->hitTargetGridCell(), Cell(2, 3));
    ASSERT_EQ(launcher->freeTargetGridCell(), Cell(2, 3));
    launcher->HideShootLine();
    bool landed = false;
    launcher->Shoot([&] { landed = true; });
    EXPECT_EQ(launcher->shootBubble(), nullptr) << "the slot empties at launch";
    ASSERT_TRUE(RunUntil([&] { return landed; }));
    ASSERT_NE(Cell(2, 3)->Mainobject(), nullptr);
    EXPECT_EQ(Cell(2, 3)->Mainobject()->ID(), id);
    EXPECT_TRUE(RunUntil([&] { return QueueAtRest(); })) << "the refill brings the next bubble up";
}

}  // namespace
}  // namespace qv::launcher_test
