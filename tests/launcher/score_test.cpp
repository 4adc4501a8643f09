#include "launcher_fixture.h"

namespace qv::launcher_test {
namespace {

// Two reds hang from the ceiling; a red landing below them would burst the pair. Only red can
// be shot here, so every launcher bubble is red.
class ComboTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        Build(8, 7, {". . .", ". .", "r r s s s s s"});
        MakeLauncher({0, -4}, grid.get());
        StartLauncher();
    }
    // Aims at the pair (hit from below right: lands in row 3, column 0) and collects at once.
    // No frame runs, so the pair stays on the board for the next shot.
    void MatchShot() {
        launcher->SetShootTargets(Cell(2, 0), Pos(Cell(2, 0)) + Vector2{0.1f, -0.1f},
                                  launcher->shootBubble());
        ASSERT_EQ(launcher->freeTargetGridCell(), Cell(3, 0));
        ASSERT_EQ(launcher->ShootAreaLength(), 2);
        launcher->ShootCollect(nullptr);
    }
    // Aims at a stone far from the reds: nothing to collect.
    void EmptyShot() {
        launcher->SetShootTargets(Cell(2, 5), Pos(Cell(2, 5)) + Vector2{0.1f, -0.1f},
                                  launcher->shootBubble());
        ASSERT_EQ(launcher->ShootAreaLength(), 0);
        launcher->ShootCollect(nullptr);
    }
};

TEST_F(ComboTest, BubbleScoreStopsGrowingAtEightAndAnEmptyShotResetsIt) {
    EXPECT_EQ(launcher->BubbleScore(), 10);
    for (int shot = 0; shot < 10; ++shot) {
        const int combo = std::min(shot, 8);
        const int before = scoreAdded;
        MatchShot();
        // Paid with the combo before the shot: area size x (min + 10 g + 15).
        EXPECT_EQ(scoreAdded - before, 2 * (10 + 10 * combo + 15)) << "shot " << shot;
        EXPECT_EQ(launcher->GoodShoots(), shot + 1);
        EXPECT_EQ(launcher->BubbleScore(), 10 + 5 * std::min(shot + 1, 8)) << "shot " << shot;
    }
    EXPECT_EQ(launcher->BubbleScore(), 50);
    const int before = scoreAdded;
    EmptyShot();
    EXPECT_EQ(scoreAdded, before) << "nothing collected, nothing paid";
    EXPECT_EQ(launcher->GoodShoots(), 0);
    EXPECT_EQ(launcher->BubbleScore(), 10);
}

TEST_F(ComboTest, AMatchRaisesTheMatchEventAndCollectsAfterATenthOfASecond) {
    int matchedCells = 0;
    GameEvents::Current().MatchCollectByIdEvent.Add(
        [&](int, const CellsGroup& g) { matchedCells = g.Length(); });
    bool done = false;
    launcher->SetShootTargets(Cell(2, 0), Pos(Cell(2, 0)) + Vector2{0.1f, -0.1f}, launcher->shootBubble());
    launcher->ShootCollect([&] { done = true; });
    EXPECT_EQ(matchedCells, 2);
    EXPECT_FALSE(Cell(2, 0)->IsEmpty()) << "the collection waits";
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(Cell(2, 0)->IsEmpty());
    EXPECT_TRUE(Cell(2, 1)->IsEmpty());
}

TEST_F(ComboTest, NoMatchCompletesAtOnce) {
    bool done = false;
    launcher->SetShootTargets(Cell(2, 5), Pos(Cell(2, 5)) + Vector2{0.1f, -0.1f}, launcher->shootBubble());
    launcher->ShootCollect([&] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace qv::launcher_test
