// Whole shots on a small level, headless, through the real board.

#include "board_shot_fixture.h"

namespace qv::launcher_test {
namespace {

// Greens hang from the left of the ceiling, one of them holding a stone below it. Green is the
// only colour the launcher can shoot.
class WholeShotTest : public BoardShotFixture {
protected:
    void SetUp() override {
        BoardShotFixture::SetUp();
        StartBoard({". . .", ". .", "g g s s s s s", " g . . . . .", "s . . . . . ."});
    }
};

TEST_F(WholeShotTest, AGroupBurstsAndWhatHungFromItFalls) {
    EXPECT_EQ(profile.levelScoreResets, 1);
    GridCell* landing = BoardCell(3, 1);
    const Vector2 touchAt = Toward(Pos(landing));
    AimAndRelease(touchAt);
    ASSERT_EQ(launcher->freeTargetGridCell(), landing);
    ASSERT_EQ(launcher->ShootAreaLength(), 3);
    EXPECT_TRUE(launcher->ShootLine()->ActiveSelf()) << "the line is drawn while the finger is down";

    int matchedId = 0;
    GameEvents::Current().MatchCollectByIdEvent.Add([&](int id, const CellsGroup&) { matchedId = id; });
    Lift(touchAt);

    EXPECT_EQ(win.moves, 1);
    EXPECT_EQ(matchedId, kGreen);
    for (auto [r, c] : {std::pair{2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}})
        EXPECT_TRUE(BoardCell(r, c)->IsEmpty()) << r << "," << c;
    EXPECT_FALSE(BoardCell(2, 2)->IsEmpty());
    // 3 x (10 + 15) for the group, then the stone falls at the grown combo: 10 + 5.
    EXPECT_EQ(scoreAdded, 75 + 15);
    EXPECT_EQ(launcher->GoodShoots(), 1);
    EXPECT_GE(win.checks, 2);
}

TEST_F(WholeShotTest, ABankShotLandsWhereTheAimingLineSaidItWould) {
    // Up and to the right, into the right wall first.
    const Vector2 touchAt = launcher->gameObject().Position().XY() + Vector2{1.7f, 2.1f};
    AimAndRelease(touchAt);
    const auto* mRS = launcher->RaySelector();
    ASSERT_GE(mRS->LastRayIndex(), 1) << "the path bounces";
    ASSERT_NE(mRS->surfRayBundles()[0].Target(), nullptr);
    EXPECT_EQ(mRS->surfRayBundles()[0].Target()->Name(), "RightWall");
    GridCell* aimed = launcher->freeTargetGridCell();
    ASSERT_NE(aimed, nullptr);
    ASSERT_TRUE(aimed->IsEmpty());
    const int id = launcher->shootBubble()->ID();
    ASSERT_LT(launcher->ShootAreaLength(), 2) << "this shot is meant to stick";

    Lift(touchAt);
    ASSERT_NE(aimed->Mainobject(), nullptr) << "the bubble sits in the cell the aim chose";
    EXPECT_EQ(aimed->Mainobject()->ID(), id);
    // The flight followed the line's legs, then went to that cell's centre.
    EXPECT_EQ(mRS->ShootLinePointsFT().back(), Pos(aimed));
    EXPECT_EQ(win.moves, 1);
    EXPECT_EQ(launcher->GoodShoots(), 0);
}

TEST_F(WholeShotTest, LiftingTheFingerOutsideTheConeFiresNothing) {
    const Vector2 touchAt = Toward(Pos(BoardCell(3, 1)));
    Press(touchAt);
    RunSeconds(0.1f);
    ASSERT_TRUE(launcher->CanShoot());
    // Dragged below the launcher's reach, then lifted.
    pad->OnDrag(At({0.5f, -4.2f}));
    RunSeconds(0.1f);
    Release({0.5f, -4.2f});
    RunSeconds(0.5f);
    EXPECT_EQ(win.moves, 0);
    EXPECT_FALSE(BoardCell(2, 0)->IsEmpty());
    EXPECT_EQ(GameBoard::GState(), GameState::Shooting);
}

}  // namespace
}  // namespace qv::launcher_test
