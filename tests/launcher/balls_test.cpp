/*
 * Covers balls that take the launcher's slot in place of the ordinary bubble. A template creates
 * the ball, the launcher keeps the ordinary bubble aside as the hidden one, and the tests follow
 * either its return after the landing or the ball's way into the slot. A ball with a booster
 * behaviour supplies its own shoot area and removes itself; one without must still be gone after
 * landing. A Ref held on the ball turns false once the ball is destroyed.
 */
#include "launcher_fixture.h"
#include "shooting/flight/booster_func.h"

namespace qv::launcher_test {
namespace {

// A booster behaviour that takes the hit cell alone and removes its ball on landing.
class TakeHitCell final : public BoosterFunc {
public:
    int applied = 0;
    CellsGroup GetArea(GridCell* hitGridCell, GridCell*) override {
        CellsGroup g;
        g.Add(hitGridCell);
        return g;
    }
    void ApplyBooster(GridCell*, GridCell*, const CellsGroup*) override {
        ++applied;
        // This destroys the object the component sits on, so nothing may use the component
        // afterwards.
        GetRuntime().DestroyImmediate(&gameObject());
    }
};

// The factory holds the runtime by reference, so the template must not outlive it.
Template BoosterBall(Runtime& rt, bool withBehaviour = true) {
    return {"ball", [&rt, withBehaviour](GameObject* parent) -> GameObject& {
                GameObject& g = rt.CreateObject("booster ball", parent);
                g.AddComponent<CircleCollider2D>()->radius = 0.25f;
                if (withBehaviour) g.AddComponent<TakeHitCell>();
                return g;
            }};
}

class BallsTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        Build(10, 7, {". . .", ". .", "r g r g r g r"});
        target = Pos(Cell(2, 3));
        // Sharing the target's x makes the shot vertical, so it meets no wall.
        MakeLauncher({target.x, -4}, grid.get());
        StartLauncher();
    }
    // Aims straight up at the middle of the ceiling row, releases and flies.
    void ShootUp() {
        // Aiming comes first because it sets the targets that CanShoot and Shoot rely on.
        Aim(target + Vector2{0, 1});
        ASSERT_TRUE(launcher->CanShoot());
        Release(target + Vector2{0, 1});
        launcher->HideShootLine();
        bool landed = false;
        launcher->Shoot([&] { landed = true; });
        ASSERT_TRUE(RunUntil([&] { return landed; }));
    }
    Vector2 target;
};

TEST_F(BallsTest, ABoosterShotDoesNotAdvanceTheQueue) {
    ShootBubble* ordinary = launcher->shootBubble();
    ShootBubble* next = launcher->shootBubbleNext();
    launcher->BoosterActivateEventHandler(BoosterBall(rt));
    // Spending the booster at the shot deactivates it, as the booster system does.
    launcher->ShootEvent.Add([this] { launcher->BoosterDeActivateEventHandler(); });
    Ref<ShootBubble> ball(launcher->shootBubble());
    // This extra aim exists to read the area before the flight: GetArea returns the hit cell
    // alone, hence 1.
    Aim(target + Vector2{0, 1});
    EXPECT_EQ(launcher->ShootAreaLength(), 1) << "the booster decides the area";
    ShootUp();
    EXPECT_FALSE(ball);
    EXPECT_TRUE(RunUntil([&] { return QueueAtRest(); }));
    EXPECT_EQ(launcher->shootBubble(), ordinary);
    EXPECT_EQ(launcher->shootBubbleNext(), next);
    EXPECT_TRUE(ordinary->gameObject().ActiveSelf());
}

TEST_F(BallsTest, ABallWithNeitherColourNorBehaviourDoesNotLingerAfterLanding) {
    ShootBubble* ordinary = launcher->shootBubble();
    ShootBubble* next = launcher->shootBubbleNext();
    launcher->BoosterActivateEventHandler(BoosterBall(rt, false));
    Ref<ShootBubble> ball(launcher->shootBubble());
    ASSERT_TRUE(ball);
    ShootUp();
    EXPECT_FALSE(ball);
    // With no booster spent, the refill after the landing gives the hidden bubble back.
    EXPECT_EQ(launcher->shootBubble(), ordinary);
    EXPECT_EQ(launcher->shootBubbleNext(), next);
    // A null hidden bubble shows that the ordinary one was moved back, not merely shown in both
    // places.
    EXPECT_EQ(launcher->hiddenShootBubble(), nullptr);
}

TEST_F(BallsTest, ACharacterBallWaitsForABubbleThenFliesIntoTheSlot) {
    GameObject& hand = rt.CreateObject("hand");
    hand.SetPosition({2, -3, 0});
    // While a shot is in flight the slot is empty: the ball waits.
    ShootBubble* ordinary = launcher->shootBubble();
    rt.DestroyImmediate(&ordinary->gameObject());
    launcher->CharacterBallActivateEventHandler({BoosterBall(rt), &hand, 0.1f, 0.3f, EaseAnim::EaseLinear});
    RunSeconds(0.2f);
    EXPECT_EQ(launcher->shootBubble(), nullptr);

    // Refilling the slot ends the wait; a hidden bubble then shows that the ball has taken its
    // place.
    launcher->SetNextBubble(nullptr);
    ASSERT_TRUE(RunUntil([&] { return launcher->hiddenShootBubble() != nullptr; }));
    ShootBubble* ball = launcher->shootBubble();
    ASSERT_NE(ball, nullptr);
    // The ball has no colour, which the launcher reports as ID 0.
    EXPECT_EQ(ball->ID(), 0);
    // 0.6 seconds outlasts the 0.1 and 0.3 passed above even when added together.
    RunSeconds(0.6f);
    // The ball must end up under the launcher, not under the hand it came from.
    EXPECT_EQ(ball->gameObject().Parent(), &launcher->gameObject());
    EXPECT_NEAR(
        Vector2::Distance(ball->gameObject().Position().XY(), launcher->bubblePosition->Position().XY()),
        0.0f, 1e-4f);
    EXPECT_NEAR(ball->gameObject().LocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace qv::launcher_test
