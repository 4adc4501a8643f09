/*
 * Checks how rigid bodies move their objects and colliders in the 2D physics of the runtime. Tests
 * create a bubble with a circle collider, add a body to it, step the runtime for a stretch of
 * simulated time, and compare positions and velocities with values worked out by hand. Point
 * queries show where a collider is after its body has moved, been disabled or been destroyed.
 * Setup order matters in several tests, because settings and velocities are changed between steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "tests/support/frame.h"

namespace qv {
namespace {

using test::kPhysicsFrame;

class PhysicsBodyTest : public ::testing::Test {
protected:
    // The collider comes without a body, so each test chooses when to add one and how to configure
    // it.
    GameObject& Bubble(Vector2 at, float radius = 0.25f) {
        GameObject& g = rt.CreateObject("bubble");
        g.SetPosition({at.x, at.y, 0});
        g.AddComponent<CircleCollider2D>()->radius = radius;
        return g;
    }
    // The object stays at the origin, so the edge's local points are also its world points.
    void Floor(float y) {
        GameObject& g = rt.CreateObject("floor");
        g.AddComponent<EdgeCollider2D>()->points = {{-20, y}, {20, y}};
    }
    void Run(float seconds, float frame = kPhysicsFrame) {
        // The small slack keeps a rounded sum that lands just under the requested time from adding
        // an extra frame.
        for (float t = 0; t < seconds - 1e-6f; t += frame) rt.Step(frame);
    }
    Runtime rt;
    // Refers into rt, so it has to be declared after it.
    Physics2D& physics = rt.Physics();
};

TEST_F(PhysicsBodyTest, DynamicBodyFallsUnderGravityAndMovesItsObject) {
    GameObject& g = Bubble({0, 0});
    g.SetPosition({0, 0, 3.0f});
    g.AddComponent<Rigidbody2D>();
    Run(1.0f);
    EXPECT_EQ(physics.StepCount(), 60u);
    // Semi-implicit Euler over 60 steps: a little more than g t^2 / 2.
    EXPECT_NEAR(g.Position().y, -0.5f * 9.81f, 0.1f);
    EXPECT_NEAR(g.GetComponent<Rigidbody2D>()->Velocity().y, -9.81f, 0.01f);
    EXPECT_FLOAT_EQ(g.Position().z, 3.0f) << "depth is the object's own";
    EXPECT_FLOAT_EQ(g.Position().x, 0.0f);
}

TEST_F(PhysicsBodyTest, GravityScaleAndGravitySetting) {
    GameObject& light = Bubble({0, 0});
    light.AddComponent<Rigidbody2D>()->gravityScale = 0.0f;
    physics.SetGravity({2.0f, 0.0f});
    GameObject& pushed = Bubble({5, 0});
    pushed.AddComponent<Rigidbody2D>();
    Run(0.5f);
    EXPECT_FLOAT_EQ(light.Position().x, 0.0f);
    // Half a second at 2 units/s^2 gives 0.25 plus a little from the stepping, so the object
    // passes 5.2.
    EXPECT_GT(pushed.Position().x, 5.2f);
    EXPECT_NEAR(pushed.Position().y, 0.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, SameFallAtAnyFrameRateAndRepeatable) {
    auto fallFor = [](float frame) {
        Runtime r;
        GameObject& g = r.CreateObject("b");
        g.AddComponent<CircleCollider2D>();
        g.AddComponent<Rigidbody2D>();
        // Adding one half before the cast rounds to the nearest count, since 1 / frame may come
        // out just under a whole number.
        for (int i = 0; i < static_cast<int>(1.0f / frame + 0.5f); ++i) r.Step(frame);
        return g.Position().y;
    };
    const float at60 = fallFor(1.0f / 60.0f);
    // A second holds 60 fixed steps whatever the frame: a 1/30 frame covers two of them, and a
    // 1/120 frame covers half of one.
    EXPECT_FLOAT_EQ(fallFor(1.0f / 30.0f), at60);
    EXPECT_FLOAT_EQ(fallFor(1.0f / 120.0f), at60);
    // Exact equality on purpose: the same frames in a fresh runtime must give the same bits.
    EXPECT_EQ(fallFor(1.0f / 60.0f), at60);
}

TEST_F(PhysicsBodyTest, BouncesOffAnEdgeWithTheMaterialsBounciness) {
    Floor(-2.0f);
    auto bouncy = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.0f, 0.8f});
    GameObject& ball = Bubble({0, 0});
    auto* rb = ball.AddComponent<Rigidbody2D>();
    rb->sharedMaterial = bouncy;
    GameObject& dull = Bubble({3, 0});
    dull.AddComponent<Rigidbody2D>();

    float lowest = 0.0f, speedDown = 0.0f, speedUp = 0.0f;
    // The drop of 1.75 takes about 0.6 s, some 36 steps, so 90 steps take in the first impact and
    // its rebound.
    for (int i = 0; i < 90; ++i) {
        rt.Step(kPhysicsFrame);
        float vy = rb->Velocity().y;
        speedDown = std::min(speedDown, vy);
        // Upward speed counts only once the ball has really fallen, so that the maximum belongs to
        // a rebound.
        if (speedDown < -1.0f) speedUp = std::max(speedUp, vy);
        lowest = std::min(lowest, ball.Position().y);
    }
    EXPECT_GT(lowest, -2.0f) << "stays above the floor";
    EXPECT_NEAR(speedUp / -speedDown, 0.8f, 0.08f);
    // Floor height -2 plus the radius 0.25 gives the resting centre.
    EXPECT_NEAR(dull.Position().y, -1.75f, 0.05f) << "without bounciness it comes to rest on the floor";
}

TEST_F(PhysicsBodyTest, ImpulseChangesVelocityByImpulseOverMass) {
    GameObject& g = Bubble({0, 0});
    auto* rb = g.AddComponent<Rigidbody2D>();
    rb->gravityScale = 0.0f;
    rb->mass = 2.0f;
    rb->AddImpulse({4.0f, 0.0f});
    // 4 / 2 = 2 units/s, so half a second without gravity covers 1 unit. The second impulse adds
    // another 2 on top.
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-4f) << "at once, before any step";
    Run(0.5f);
    EXPECT_NEAR(g.Position().x, 1.0f, 1e-3f);

    rb->AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 4.0f, 1e-4f);
    // Clears the speed left by the impulses, so that the next check sees the force alone: 2 / 2 =
    // 1 unit/s^2 over one step.
    rb->SetVelocity({0, 0});
    rb->AddForce({2.0f, 0.0f});  // a force: a = F / m over the steps it acts
    rt.Step(kPhysicsFrame);
    EXPECT_NEAR(rb->Velocity().x, 1.0f * kPhysicsFrame, 1e-4f);
}

TEST_F(PhysicsBodyTest, BodyAddedToAnExistingColliderTakesItAlong) {
    // The fall of a detached bubble: its trigger circle becomes solid and gets a dynamic body.
    Floor(-1.0f);
    GameObject& g = Bubble({0, 0});
    auto* circle = g.GetComponent<CircleCollider2D>();
    circle->isTrigger = true;
    EXPECT_EQ(physics.OverlapPoint({0, 0}), circle);
    circle->isTrigger = false;
    auto* rb = g.AddComponent<Rigidbody2D>();
    rb->freezeRotation = true;
    rb->AddImpulse({0.0f, 3.0f});
    Run(0.2f);
    // Going up at 3 units/s for 0.2 s gives 0.6, less about 0.2 for gravity, so roughly 0.4.
    EXPECT_GT(g.Position().y, 0.2f);
    EXPECT_EQ(physics.OverlapPoint(g.Position().XY()), circle) << "the collider moves with its body";
    Run(2.0f);
    EXPECT_NEAR(g.Position().y, -0.75f, 0.05f);
    EXPECT_FLOAT_EQ(g.RotationZ(), 0.0f);
}

TEST_F(PhysicsBodyTest, ColliderOnAChildFallsWithItsParentsBody) {
    Floor(-1.0f);
    GameObject& root = rt.CreateObject("bubble");
    root.SetRotationZ(90.0f);
    GameObject& art = rt.CreateObject("art", &root);
    art.SetLocalPosition({0.5f, 0.0f, 0.0f});  // world (0, 0.5) once turned
    auto* circle = art.AddComponent<CircleCollider2D>();
    circle->radius = 0.25f;
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->freezeRotation = true;
    EXPECT_EQ(circle->AttachedRigidbody(), rb);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.5f}), circle);
    Run(2.0f);
    EXPECT_NEAR(art.Position().y, -0.75f, 0.05f) << "the child's circle rests on the floor";
    // The root hangs 0.5 below the turned child, and ends up under the floor because only the
    // child's circle collides: -0.75 - 0.5 = -1.25.
    EXPECT_NEAR(root.Position().y, -1.25f, 0.05f);
    EXPECT_EQ(physics.OverlapPoint(art.Position().XY()), circle);

    // Taken off the body's object, the circle stays where it is.
    art.SetParent(nullptr);
    const Vector3 left = art.Position();
    // The body is sent far away, so a circle still tied to it would be found near (5, 5) and not
    // at the place it was left.
    root.SetPosition({5, 5, 0});
    Run(0.5f);
    EXPECT_EQ(circle->AttachedRigidbody(), nullptr);
    EXPECT_EQ(physics.OverlapPoint(left.XY()), circle);
    EXPECT_EQ(physics.OverlapPoint({5, 5}), nullptr);
}

TEST_F(PhysicsBodyTest, MovingABodysObjectByHandTeleportsIt) {
    GameObject& g = Bubble({0, 0});
    auto* rb = g.AddComponent<Rigidbody2D>();
    rb->gravityScale = 0.0f;
    // Lets the body take its starting place first, so the next step has to notice a change made
    // through the object.
    rt.Step(kPhysicsFrame);
    g.SetPosition({5, 5, 0});
    rt.Step(kPhysicsFrame);
    EXPECT_NEAR(rb->Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(g.Position().y, 5.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, KinematicBodyMovesByItsVelocityOnly) {
    // The floor lies across the path from 0 to -1, so a body that collided with it would stop
    // short.
    Floor(-0.3f);
    GameObject& g = Bubble({0, 0});
    auto* rb = g.AddComponent<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Kinematic;
    rt.Step(kPhysicsFrame);
    rb->SetVelocity({0.0f, -1.0f});
    Run(1.0f);
    EXPECT_NEAR(g.Position().y, -1.0f, 0.02f) << "no gravity, no floor in its way";
}

TEST_F(PhysicsBodyTest, DisabledOrDestroyedBodyLeavesItsColliderBehindSafely) {
    GameObject& g = Bubble({0, 0});
    auto* rb = g.AddComponent<Rigidbody2D>();
    Run(0.5f);
    const float y = g.Position().y;
    rb->SetEnabled(false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(g.Position().y, y) << "the collider is static again";
    EXPECT_NE(physics.OverlapPoint({0, y}), nullptr);
    rb->SetEnabled(true);
    rt.DestroyImmediate(rb);
    Run(0.2f);
    EXPECT_FLOAT_EQ(g.Position().y, y);
    // An inactive object drops out of point queries, although its collider still exists.
    g.SetActive(false);
    EXPECT_EQ(physics.OverlapPoint({0, y}), nullptr);
    rt.Destroy(&g);
    Run(0.1f);
}

TEST_F(PhysicsBodyTest, BadSettingsAreRejected) {
    Physics2DSettings s;
    s.fixedTimeStep = 0.0f;
    EXPECT_FALSE(physics.SetSettings(s));
    // A refused call must keep the earlier settings, because a step of zero length could never use
    // up elapsed time.
    EXPECT_GT(physics.Settings().fixedTimeStep, 0.0f);
}

}  // namespace
}  // namespace qv
