/*
 * Checks how the launcher fills its two ball slots from the colours on the board, swaps them, and
 * lends the current slot to a booster ball. Each test draws a board, makes a launcher, disturbs
 * the queue and looks at the slots, mostly after stepping frames until both balls are at rest.
 * Which colours can be offered is judged by refilling many times and collecting the ids seen.
 */
#include <set>

#include "launcher_fixture.h"

namespace qv::launcher_test {
namespace {

class QueueTest : public LauncherFixture {
protected:
    // Throws both balls away and lets the refill bring two new ones; returns their colours.
    std::vector<int> Reload() {
        // The balls are destroyed at once, not at the end of a frame, so both slots are already
        // empty when SetNextBubble looks at them.
        for (ShootBubble* b : {launcher->shootBubble(), launcher->shootBubbleNext()})
            if (b) rt.DestroyImmediate(&b->gameObject());
        launcher->SetNextBubble(nullptr);
        EXPECT_TRUE(RunUntil([&] { return QueueAtRest(); }));
        // Both slots are read without a check, so Reload needs a board that can still supply a
        // colour.
        return {launcher->shootBubble()->ID(), launcher->shootBubbleNext()->ID()};
    }
    void RemoveAll(int id) {
        // Takes the colour straight off the grid without a shot, which leaves the launcher's queue
        // as it was.
        for (GridCell* c : grid->GetNotEmptyCells())
            if (c->Mainobject()->ID() == id) c->DestroyGridObjects();
    }
    // Each reload adds two balls, so ColoursOver(20) looks at 40. Fewer reloads raise the chance
    // that a colour on offer goes unseen and the test fails by bad luck.
    std::set<int> ColoursOver(int reloads) {
        std::set<int> seen;
        for (int i = 0; i < reloads; ++i)
            for (int id : Reload()) seen.insert(id);
        return seen;
    }
};

TEST_F(QueueTest, StartFillsBothSlotsWithShootableColoursOfTheBoard) {
    // Red and green both appear twice in the row, which shows that repeats are dropped from the
    // start list.
    Build(8, 7, {". . .", ". .", "r g s x r g s"});
    MakeLauncher({0, -4}, grid.get());
    StartLauncher();
    std::vector<int> start;
    for (const MainObjectKind* k : launcher->ShootBubblesOnBoartAtStart()) start.push_back(k->id);
    EXPECT_EQ(start, (std::vector<int>{kRed, kGreen})) << "each colour once; stones and blockers never";
    EXPECT_EQ(launcher->shootBubble()->gameObject().LocalScale().x, 1.0f);
    EXPECT_NEAR(launcher->shootBubbleNext()->gameObject().LocalScale().x, 0.8f, 1e-5f);
    EXPECT_EQ(ColoursOver(10), (std::set<int>{kRed, kGreen}));
}

// The bubble mode is left at its default here, which keeps offering the colours noted at the start
// whatever the board holds now.
TEST_F(QueueTest, FromBoardAtStartStillOffersAColourThatHasGone) {
    Build(8, 7, {". . .", ". .", "r g r g r g r"});
    MakeLauncher({0, -4}, grid.get());
    StartLauncher();
    RemoveAll(kGreen);
    EXPECT_TRUE(ColoursOver(20).contains(kGreen));
}

TEST_F(QueueTest, FromCurrentBoardOffersOnlyPresentColoursButAWaitingBubbleKeepsItsOwn) {
    Build(8, 7, {". . .", ". .", "r g r g r g r"});
    MakeLauncher({0, -4}, grid.get());
    // Set before the launcher starts, so that the first fill runs under this mode too.
    launcher->getShootBubbleMode = GetShootBubbleMode::FromCurrentBoard;
    StartLauncher();
    // Wait for a green in the next slot, then take green off the board.
    for (int i = 0; i < 50 && launcher->shootBubbleNext()->ID() != kGreen; ++i) Reload();
    // The loop above gives up after 50 reloads, so the test has to stop here if no green came.
    ASSERT_EQ(launcher->shootBubbleNext()->ID(), kGreen);
    // The pointer is kept to prove that this very ball moves up, and not a new one of the same
    // colour.
    ShootBubble* waiting = launcher->shootBubbleNext();
    RemoveAll(kGreen);
    // The current slot empties; the waiting green moves up and keeps its colour.
    rt.DestroyImmediate(&launcher->shootBubble()->gameObject());
    launcher->SetNextBubble(nullptr);
    ASSERT_TRUE(RunUntil([&] { return QueueAtRest(); }));
    EXPECT_EQ(launcher->shootBubble(), waiting);
    EXPECT_EQ(launcher->shootBubble()->ID(), kGreen);
    // This ball was drawn after the greens had gone, so red is the only colour left for it.
    EXPECT_EQ(launcher->shootBubbleNext()->ID(), kRed);
    EXPECT_EQ(ColoursOver(20), (std::set<int>{kRed}));
}

TEST_F(QueueTest, AnEmptyBoardStopsTheRefillButStillCompletes) {
    Build(8, 7, {". . .", ". .", "s s s s s s s"});
    MakeLauncher({0, -4}, grid.get());
    // StartLauncher would wait here for two balls that never come. Stones give no colour to shoot.
    launcher->InitStart(10);
    bool done = false;
    launcher->SetNextBubble([&] { done = true; });
    // No frame has run yet, so the callback must have been called inside SetNextBubble. Callers
    // waiting on it would hang otherwise.
    EXPECT_TRUE(done);
    // Gives a late refill time to show itself before the slots are checked.
    RunSeconds(0.5f);
    EXPECT_EQ(launcher->shootBubble(), nullptr);
    EXPECT_EQ(launcher->shootBubbleNext(), nullptr);
}

TEST_F(QueueTest, SwapExchangesTheSlotsAndMovesBothBalls) {
    Build(8, 7, {". . .", ". .", "r g r g r g r"});
    MakeLauncher({0, -4}, grid.get());
    StartLauncher();
    ShootBubble* a = launcher->shootBubble();
    ShootBubble* b = launcher->shootBubbleNext();
    bool done = false;
    launcher->Swap([&] { done = true; });
    EXPECT_EQ(launcher->shootBubble(), b) << "the slots change at once";
    EXPECT_EQ(launcher->shootBubbleNext(), a);
    // The callback marks the end of the movement, not of the slot change, so positions and scales
    // are checked only after it.
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(QueueAtRest());
    EXPECT_FLOAT_EQ(a->gameObject().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(b->gameObject().LocalScale().x, 1.0f);
}

// A ball that stands in for the ordinary bubble: no colour, its own behaviour.
Template PlainBall(Runtime& rt) {
    // The factory holds the runtime by reference and must not outlive it. The collider is what
    // lets a tap on the ball be found.
    return {"ball", [&rt](GameObject* parent) -> GameObject& {
                GameObject& g = rt.CreateObject("booster ball", parent);
                g.AddComponent<CircleCollider2D>()->radius = 0.25f;
                return g;
            }};
}

TEST_F(QueueTest, ABoosterBallTakesTheSlotAndATapGivesTheBubbleBackAndSwaps) {
    Build(8, 7, {". . .", ". .", "r g r g r g r"});
    MakeLauncher({0, -4}, grid.get());
    StartLauncher();
    ShootBubble* ordinary = launcher->shootBubble();
    ShootBubble* next = launcher->shootBubbleNext();
    launcher->BoosterActivateEventHandler(PlainBall(rt));
    // A Ref reads as empty once its object is destroyed, so the check after the second booster is
    // valid where a plain pointer would dangle.
    Ref<ShootBubble> ball(launcher->shootBubble());
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->ID(), 0);
    EXPECT_EQ(launcher->hiddenShootBubble(), ordinary);
    EXPECT_FALSE(ordinary->gameObject().ActiveSelf());

    // A second booster replaces the first ball; the ordinary bubble stays hidden.
    launcher->BoosterActivateEventHandler(PlainBall(rt));
    EXPECT_FALSE(ball);
    EXPECT_EQ(launcher->hiddenShootBubble(), ordinary);

    // The tap arrives through the touch pad on the ball's collider.
    Press(launcher->shootBubble()->gameObject().Position().XY());
    Release(launcher->shootBubble()->gameObject().Position().XY());
    // Two things happen on the tap: the ordinary bubble returns to the current slot, then the
    // slots swap. That is why it ends up as the next ball and the former next one is ready to
    // shoot.
    EXPECT_EQ(launcher->hiddenShootBubble(), nullptr);
    EXPECT_EQ(launcher->shootBubble(), next);
    EXPECT_EQ(launcher->shootBubbleNext(), ordinary);
    EXPECT_TRUE(ordinary->gameObject().ActiveSelf());

    // Deactivating with no booster loaded never drops the ordinary bubble.
    launcher->BoosterDeActivateEventHandler();
    EXPECT_EQ(launcher->shootBubble(), next);
}

}  // namespace
}  // namespace qv::launcher_test
