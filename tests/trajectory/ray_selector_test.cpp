/*
 * Checks the aiming code that sweeps a bubble through the scene as bundles of parallel rays, one
 * bundle per straight leg. Each leg ends at its nearest hit: a wall reflects the path into the
 * next leg, while a wanted component or a ceiling cell ends it. From the legs the selector builds
 * the aiming line, and later the flight path to a free cell. It keeps results between calls, so
 * several tests select twice on purpose to see what is replaced and what survives. The last two
 * tests drive a single bundle directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "shooting/trajectory/multi_ray_selector.h"
#include "tests/support/expect_near.h"

namespace qv {
namespace {

// Stand-ins for a bubble in the grid and a ceiling cell.
class Ball final : public Component {};
class Ceiling final : public Component {};

using test::ExpectNear;

// A scene holding only the shot, at (0, -4); each test adds the balls and edges it needs. The
// objects belong to the runtime, and the fixture keeps plain pointers to them.
class RaySelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shot bubble: collider radius 0.5, switched off while aiming as the launcher does.
        shot = &rt.CreateObject("shot");
        shot->SetPosition({0, -4, 0});
        auto* c = shot->AddComponent<CircleCollider2D>();
        c->radius = 0.5f;
        c->SetEnabled(false);
    }
    // The Ball component is what makes this a target; the collider alone would only stop the rays.
    GameObject& AddBall(Vector2 at, float radius = 0.5f) {
        GameObject& g = rt.CreateObject("ball");
        g.SetPosition({at.x, at.y, 0});
        g.AddComponent<CircleCollider2D>()->radius = radius;
        g.AddComponent<Ball>();
        return g;
    }
    // Carries neither Ball nor Ceiling, so the path bounces off it unless a test adds one of them.
    GameObject& AddEdge(std::vector<Vector2> points, const char* name = "wall") {
        GameObject& g = rt.CreateObject(name);
        g.AddComponent<EdgeCollider2D>()->points = std::move(points);
        return g;
    }
    void AddWalls(float x, float bottom = -10.0f, float top = 100.0f) {
        AddEdge({{-x, bottom}, {-x, top}});
        AddEdge({{x, bottom}, {x, top}});
    }
    // The touch point only sets the direction from the shot. Of the last two numbers, 0.2 is the
    // share of the final leg shown after a bounce, and 0.5 scales the collider radius, so an
    // unscaled shot is swept with radius 0.25.
    Ball* Select(Vector2 touch, bool complete = false) {
        return mRS.SelectTarget(*shot, touch, 0.2f, complete, 0.5f, topCell);
    }

    Runtime rt;
    Physics2D& physics = rt.Physics();
    GameObject* shot = nullptr;
    // Four rays on each side of the front one make 9 per bundle, and 10 reflections allow 11 legs.
    MultiRaySelector<Ball> mRS{false, 4, 10};
    Ceiling* topCell = nullptr;
};

TEST_F(RaySelectorTest, OffsetsCoverTheFrontHalfOfTheSweptCircle) {
    AddBall({0, 2});
    shot->SetLocalScale({2, 2, 1});
    Select({0, 0});
    // Collider radius 0.5 x world scale 2 x collider scale 0.5.
    EXPECT_FLOAT_EQ(mRS.BubbleRadius(), 0.5f);
    const auto& o = mRS.RayStartOffsets();
    ASSERT_EQ(o.size(), 9u);
    // Index 0 is the front ray, 1 to 4 step outwards on positive x, and 5 to 8 mirror them on
    // negative x. In each group the last one sits at the full radius with y = 0.
    EXPECT_EQ(o[0], (Vector2{0, 0.5f}));
    EXPECT_EQ(o[4], (Vector2{0.5f, 0}));
    EXPECT_EQ(o[8], (Vector2{-0.5f, 0}));
    for (int i = 1; i < 4; ++i) {
        // Steps are a quarter of the radius. For i = 3, x is 0.375 and y is sqrt(0.25 - 0.140625),
        // about 0.331, which lies on the circle.
        const float x = 0.125f * static_cast<float>(i);
        EXPECT_FLOAT_EQ(o[static_cast<std::size_t>(i)].x, x);
        EXPECT_FLOAT_EQ(o[static_cast<std::size_t>(i)].y, std::sqrt(0.25f - x * x));
        EXPECT_FLOAT_EQ(o[static_cast<std::size_t>(4 + i)].x, -x);
    }
}

TEST_F(RaySelectorTest, DirectHitDrawsTheWholeLine) {
    GameObject& ball = AddBall({0, 2});
    // The line is not asked to be complete, yet it is drawn in full: shortening applies only after
    // a bounce.
    Ball* target = Select({0, 0}, /*complete=*/false);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(&target->gameObject(), &ball);
    EXPECT_EQ(topCell, nullptr);
    EXPECT_EQ(mRS.LastRayIndex(), 0);

    // The front ray starts 0.25 ahead of the centre and meets the ball's bottom at y = 1.5.
    const SurfRaysBundle* last = mRS.GetlastRays();
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->Length(), 5.25f, 1e-4f);
    EXPECT_EQ(&last->shortestRay(), &last->Bundle()[0]);
    ExpectNear(mRS.HitPoint(), {0, 1.5f});
    ExpectNear(mRS.ShootLinePoints()[0], {0, -4});
    // The centre stops a thousandth short of the full distance, at y = 1.24475 instead of 1.25,
    // where the swept circle would touch the ball.
    ExpectNear(mRS.ShootLinePoints()[1], {0, -4 + 5.25f * 0.999f});
    EXPECT_NEAR(mRS.RayLength(), 5.25f * 0.999f, 1e-4f);
    EXPECT_NEAR(mRS.ShootLineLengths()[0], mRS.RayLength(), 1e-6f);

    mRS.CachePathToFreeTarget({0.5f, 1.0f});
    ASSERT_EQ(mRS.ShootLinePointsFT().size(), 2u);
    ASSERT_EQ(mRS.ShootLineLengthsFT().size(), 1u);
    // The flight ends in the given cell, not at the end of the aiming line.
    EXPECT_EQ(mRS.ShootLinePointsFT()[1], (Vector2{0.5f, 1.0f}));
    EXPECT_NEAR(mRS.ShootLineLengthsFT()[0], std::sqrt(0.25f + 25.0f), 1e-4f);
}

TEST_F(RaySelectorTest, AfterABounceOnlyPartOfTheLastLegIsShown) {
    AddWalls(2.0f);
    AddBall({0, -0.5f});
    ASSERT_NE(Select({1, -3}), nullptr);
    ASSERT_EQ(mRS.LastRayIndex(), 1);
    const auto& legs = mRS.surfRayBundles();
    const float s = std::sqrt(0.5f);
    ExpectNear(legs[0].ReflectedDir(), {-s, s});
    ExpectNear(legs[1].DirectionOne(), {-s, s});
    // The second leg starts from the centre where the first one ended, with its front ray again
    // 0.25 ahead along the new direction.
    ExpectNear(legs[1].Bundle()[0].ray().origin, legs[0].EndCenterPoint() + Vector2{-s, s} * 0.25f);

    // Copied by value, because the second Select below runs the selector again and these points
    // are still compared afterwards.
    const Vector2 a = legs[0].EndCenterPoint();
    const Vector2 b = legs[1].EndCenterPoint();
    const auto& pts = mRS.ShootLinePoints();
    EXPECT_EQ(pts[1], a);
    ExpectNear(pts[2], a + (b - a) * 0.2f, 1e-6f);
    const float l0 = (a - pts[0]).Magnitude();
    EXPECT_NEAR(mRS.ShootLineLengths()[0], l0, 1e-5f);
    // Lengths add up along the path: the whole first leg plus a fifth of the second.
    EXPECT_NEAR(mRS.RayLength(), l0 + (b - a).Magnitude() * 0.2f, 1e-4f);

    // The complete line runs to the end of the last leg.
    Select({1, -3}, /*complete=*/true);
    EXPECT_EQ(mRS.ShootLinePoints()[2], b);

    // The flight follows the first leg, then goes straight to the landing cell.
    const Vector2 cell{-0.6f, -1.2f};
    mRS.CachePathToFreeTarget(cell);
    ASSERT_EQ(mRS.ShootLinePointsFT().size(), 3u);
    // The bounce point is kept and only the end of the last leg is replaced by the cell; the
    // second length includes the first.
    EXPECT_EQ(mRS.ShootLinePointsFT()[1], a);
    EXPECT_EQ(mRS.ShootLinePointsFT()[2], cell);
    EXPECT_NEAR(mRS.ShootLineLengthsFT()[1], mRS.ShootLineLengthsFT()[0] + (a - cell).Magnitude(), 1e-5f);
}

TEST_F(RaySelectorTest, ALegThatMissesEndsThePathAndKeepsTheOldLine) {
    AddBall({0, 2});
    ASSERT_NE(Select({0, 0}), nullptr);
    // Taken before the next selection, to show that a miss leaves the drawn line and its length as
    // they were.
    const Vector2 oldEnd = mRS.ShootLinePoints()[1];
    const float oldLength = mRS.RayLength();

    EXPECT_EQ(Select({-5, -4}), nullptr);  // straight left into empty space
    EXPECT_EQ(mRS.LastRayIndex(), -1);
    EXPECT_EQ(mRS.GetlastRays(), nullptr);
    EXPECT_EQ(topCell, nullptr);
    const SurfRaysBundle& leg = mRS.surfRayBundles()[0];
    EXPECT_FALSE(leg.Hit());
    EXPECT_EQ(leg.Target(), nullptr);
    // A miss is marked by a fixed magnitude, while the end point and the reflected direction
    // become zero vectors. Those could pass for real values, so Hit() has to be asked first.
    EXPECT_EQ(leg.Length(), SurfRay::kNoHitMagnitude);
    EXPECT_EQ(leg.EndCenterPoint(), (Vector2{}));
    EXPECT_EQ(leg.ReflectedDir(), (Vector2{}));
    for (const SurfRay& r : leg.Bundle()) EXPECT_EQ(r.RayHitMagnitude(), SurfRay::kNoHitMagnitude);
    EXPECT_TRUE(mRS.surfRayBundles()[1].Bundle().empty()) << "no leg after a miss";
    EXPECT_EQ(mRS.ShootLinePoints()[1], oldEnd);
    EXPECT_EQ(mRS.RayLength(), oldLength);
}

TEST_F(RaySelectorTest, CeilingCellEndsThePathWithoutATarget) {
    GameObject& ceiling = AddEdge({{-3, 3}, {3, 3}}, "ceiling");
    auto* cell = ceiling.AddComponent<Ceiling>();
    EXPECT_EQ(Select({0, 0}), nullptr);
    // A null target has two meanings: with a cell set the path reached the ceiling and the ray
    // index is valid, whereas after a miss the cell is null and the index is -1.
    EXPECT_EQ(topCell, cell);
    EXPECT_EQ(mRS.LastRayIndex(), 0);
    ExpectNear(mRS.HitPoint(), {0, 3});
}

TEST_F(RaySelectorTest, AtMostElevenLegsAndTheLastMayStillHit) {
    AddWalls(2.0f);
    // Up a long corridor at 45 degrees: every leg hits a wall, none finds a target.
    EXPECT_EQ(Select({1, -3}), nullptr);
    EXPECT_EQ(mRS.LastRayIndex(), -1);
    // Target() is whatever the leg hit, walls included; only the selector decides whether it is a
    // wanted component.
    for (const SurfRaysBundle& leg : mRS.surfRayBundles()) ASSERT_NE(leg.Target(), nullptr);
    const Vector2 end = mRS.surfRayBundles()[10].EndCenterPoint();

    // A ball where the eleventh leg ends is found on that leg.
    AddBall(end + mRS.surfRayBundles()[10].DirectionOne() * 0.6f, 0.4f);
    EXPECT_NE(Select({1, -3}), nullptr);
    EXPECT_EQ(mRS.LastRayIndex(), 10);
    EXPECT_EQ(mRS.GetlastRays(), &mRS.surfRayBundles()[10]);
}

TEST_F(RaySelectorTest, FallingBubblesOnTheIgnoreLayerAreNotHit) {
    GameObject& falling = AddBall({0, 0});
    falling.GetComponent<CircleCollider2D>()->layer = kIgnoreRaycastLayer;
    GameObject& behind = AddBall({0, 2});
    // The touch point lies beyond both balls, so the lower one is in the way and would be chosen
    // if its layer were not skipped.
    Ball* target = Select({0, 5});
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(&target->gameObject(), &behind);
}

TEST_F(RaySelectorTest, BubbleWithoutCircleColliderSelectsNothing) {
    AddBall({0, 2});
    GameObject& bare = rt.CreateObject("bare");
    // The ball is straight ahead, so the null result comes from the missing collider, which the
    // swept radius is taken from.
    EXPECT_EQ(mRS.SelectTarget(bare, {0, 5}, 0.2f, false, 0.5f, topCell), nullptr);
    EXPECT_EQ(mRS.LastRayIndex(), -1);
}

TEST_F(RaySelectorTest, BadCountsAreRaisedAndAFlightWithoutSelectionGoesStraight) {
    MultiRaySelector<Ball> odd(false, 0, -3);
    // A side count of 0 becomes 1, giving 2 * 1 + 1 = 3 rays, and a negative reflection count
    // still leaves one leg.
    EXPECT_EQ(odd.RaysCount(), 1);
    EXPECT_EQ(odd.FullRaysCount(), 3);
    EXPECT_EQ(odd.surfRayBundles().size(), 1u);
    EXPECT_EQ(odd.SelectTarget(*shot, {0, 5}, 0.2f, false, 0.5f, topCell), nullptr);
    // No leg was kept, so the flight is a single line from the shot at (0, -4) to (0, -1), 3 long.
    odd.CachePathToFreeTarget({0, -1});
    ASSERT_EQ(odd.ShootLinePointsFT().size(), 2u);
    EXPECT_EQ(odd.ShootLinePointsFT()[0], (Vector2{0, -4}));
    EXPECT_FLOAT_EQ(odd.ShootLineLengthsFT()[0], 3.0f);
}

TEST(SurfRaysBundle, EqualDistancesKeepTheEarlierRay) {
    Runtime rt;
    Physics2D& physics = rt.Physics();
    // A shelf with a gap in the middle: the front ray passes, the two side rays hit it together.
    rt.CreateObject("l").AddComponent<EdgeCollider2D>()->points = {{-1, 1}, {-0.05f, 1}};
    rt.CreateObject("r").AddComponent<EdgeCollider2D>()->points = {{0.05f, 1}, {1, 1}};
    // Runs with the side rays in both orders, so the winner is shown to depend on the index and
    // not on the side.
    for (float first : {0.1f, -0.1f}) {
        const std::vector<Vector2> offsets = {{0, 0.25f}, {first, 0.2f}, {-first, 0.2f}};
        const SurfRaysBundle b({0, 0}, {0, 1}, offsets, false, physics);
        ASSERT_TRUE(b.Bundle()[1].hit());
        ASSERT_EQ(b.Bundle()[1].RayHitMagnitude(), b.Bundle()[2].RayHitMagnitude());
        EXPECT_EQ(&b.shortestRay(), &b.Bundle()[1]);
        // Offsets run sideways with positive x to the left of travel.
        EXPECT_FLOAT_EQ(b.shortestRay().ray().origin.x, -first);
        // These accessors go by index, not by position: the front ray, at index 0, is the one
        // returned as the left ray.
        EXPECT_EQ(&b.LeftRay(), &b.Bundle()[0]);
        EXPECT_EQ(&b.MiddleRay(), &b.Bundle()[1]);
        EXPECT_EQ(&b.RightRay(), &b.Bundle()[2]);
        // The side rays start at y = 0.2 and the shelf is at y = 1, so the shortest distance is
        // 0.8.
        EXPECT_NEAR(b.Length(), 0.8f, 1e-5f);
    }
}

TEST(SurfRaysBundle, ReflectionOffAnInclinedWall) {
    Runtime rt;
    rt.CreateObject("w").AddComponent<EdgeCollider2D>()->points = {{-5, 5}, {5, -5}};
    // One ray with a zero offset starts at the centre itself. The direction (1, 1) is not of unit
    // length, but the reflected direction is.
    const SurfRaysBundle b({-2, -2}, {1, 1}, {{0, 0}}, false, rt.Physics());
    // Head-on into a wall at 45 degrees: straight back.
    ExpectNear(b.ReflectedDir(), {-std::sqrt(0.5f), -std::sqrt(0.5f)});
    // The wall passes through the origin, 2 units away on each axis, so the centre stops at about
    // (-0.002, -0.002).
    ExpectNear(b.EndCenterPoint(), Vector2{-2, -2} + Vector2{1, 1} * (2.0f * 0.999f));
}

}  // namespace
}  // namespace qv
