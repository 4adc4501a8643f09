/*
 * Checks ray, point and circle queries against small scenes whose answers can be worked out by
 * hand. The fixture holds a fresh runtime; a test places colliders in it, queries physics and
 * compares the results with the pointers it kept. Only the destruction test steps the runtime, so
 * elsewhere a query has to pick up new objects and moves by itself or after an explicit sync.
 */
#include <gtest/gtest.h>

#include "platform/physics2d.h"
#include "platform/runtime.h"

namespace qv {
namespace {

class PhysicsQueryTest : public ::testing::Test {
protected:
    // The radius is written after the collider is attached but before any query can see it;
    // changed after a query, it needs a frame or SyncTransforms to count.
    CircleCollider2D* Circle(const char* name, Vector2 at, float radius = 0.25f, float z = 0.0f) {
        GameObject& g = rt.CreateObject(name);
        g.SetPosition({at.x, at.y, z});
        auto* c = g.AddComponent<CircleCollider2D>();
        c->radius = radius;
        return c;
    }
    Runtime rt;
    // Bound to rt's own physics, so it must stay declared after rt: members are initialised in
    // declaration order.
    Physics2D& physics = rt.Physics();
};

TEST_F(PhysicsQueryTest, RaycastFindsNearestAndRaycastAllOrdersByDistance) {
    // Created far to near so creation order cannot pass for distance order.
    auto* far = Circle("far", {0, 5});
    auto* mid = Circle("mid", {0, 3});
    auto* near = Circle("near", {0, 1});
    Circle("aside", {2, 3});

    RaycastHit2D hit = physics.Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), near);
    EXPECT_NEAR(hit.point.y, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 0.75f, 1e-4f);

    auto all = physics.RaycastAll({0, 0}, {0, 2});  // direction need not be unit length
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider.Get(), near);
    EXPECT_EQ(all[1].collider.Get(), mid);
    EXPECT_EQ(all[2].collider.Get(), far);
    // Centre 5 less radius 0.25 gives 4.75, in world units whatever the direction's length;
    // counted in steps of length 2 it would be 2.375.
    EXPECT_NEAR(all[2].distance, 4.75f, 1e-4f);

    // The near edges lie at 0.75, 2.75 and 4.75, so a limit of 3 keeps near and mid.
    EXPECT_EQ(physics.RaycastAll({0, 0}, {0, 1}, 3.0f).size(), 2u) << "distance limits the ray";
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, -1}));
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0})) << "a zero direction hits nothing";
}

TEST_F(PhysicsQueryTest, IgnoreRaycastLayerIsSkippedEvenWithAnExplicitMask) {
    auto* falling = Circle("falling", {0, 1});
    auto* behind = Circle("behind", {0, 2});
    falling->layer = kIgnoreRaycastLayer;

    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}).collider.Get(), behind);
    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}, Physics2D::kUnlimited, kAllLayers).collider.Get(), behind);
    EXPECT_EQ(physics.RaycastAll({0, 0}, {0, 1}).size(), 1u);
    // Other layers follow the mask.
    behind->layer = 5;
    // The layer just written must count at once, with no step or sync in between; a stale 0 would
    // match this mask and give a hit.
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}, Physics2D::kUnlimited, LayerBit(0)));
    EXPECT_TRUE(physics.Raycast({0, 0}, {0, 1}, Physics2D::kUnlimited, LayerBit(5)));
}

TEST_F(PhysicsQueryTest, TriggersAreHitByRaysAndPointQueries) {
    auto* trigger = Circle("trigger", {0, 1});
    trigger->isTrigger = true;
    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}).collider.Get(), trigger);
    EXPECT_EQ(physics.OverlapPoint({0, 1.1f}), trigger);

    Physics2DSettings s = physics.Settings();
    s.queriesHitTriggers = false;
    ASSERT_TRUE(physics.SetSettings(s));
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}));
    EXPECT_EQ(physics.OverlapPoint({0, 1.1f}), nullptr);
}

TEST_F(PhysicsQueryTest, PointQueryListsFrontMostFirst) {
    auto* back = Circle("back", {0, 0}, 0.5f, 2.0f);
    // The smaller z is in front, and it is created second so that creation order would give the
    // wrong list.
    auto* front = Circle("front", {0.2f, 0}, 0.5f, -1.0f);
    Circle("elsewhere", {3, 0});

    auto all = physics.OverlapPointAll({0.1f, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], front);
    EXPECT_EQ(all[1], back);
    EXPECT_EQ(physics.OverlapPoint({0.1f, 0}), front);
    // back covers x from -0.5 to 0.5 and front from -0.3 to 0.7, so only back lies under -0.45,
    // while 0.1 is under both.
    EXPECT_EQ(physics.OverlapPoint({-0.45f, 0}), back);
    EXPECT_EQ(physics.OverlapPoint({1.5f, 0}), nullptr);
}

TEST_F(PhysicsQueryTest, OverlapCircleFindsBubblesAroundAPoint) {
    Circle("a", {0, 0}, 0.25f);
    Circle("b", {0.5f, 0}, 0.25f);
    Circle("c", {1.2f, 0}, 0.25f);
    // Circles overlap when their centres are closer than the sum of the radii: b, 0.5 away, is
    // within 0.3 + 0.25 = 0.55 but not 0.1 + 0.25 = 0.35, and c at 1.2 needs 1.0 + 0.25.
    EXPECT_EQ(physics.OverlapCircleAll({0, 0}, 0.3f).size(), 2u);
    EXPECT_EQ(physics.OverlapCircleAll({0, 0}, 0.1f).size(), 1u);
    EXPECT_EQ(physics.OverlapCircleAll({0, 0}, 1.0f).size(), 3u);
    EXPECT_EQ(physics.OverlapCircle({5, 5}, 1.0f), nullptr);
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformChangesWithoutAStep) {
    auto* c = Circle("moving", {10, 10});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    c->gameObject().SetPosition({0, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), c);
    EXPECT_EQ(physics.Raycast({-3, 0}, {1, 0}).collider.Get(), c);

    // A parent moving carries its child's collider along.
    GameObject& parent = rt.CreateObject("parent");
    c->gameObject().SetParent(&parent);
    parent.SetPosition({0, 4, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 4}), c);

    // The world radius follows the lossy scale, and so do the queries.
    parent.SetLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(c->Radius(), 0.25f);
    EXPECT_FLOAT_EQ(c->WorldRadius(), 0.5f);
    // 0.45 from the centre lies outside the unscaled 0.25 and inside 0.25 * 2 = 0.5, so this hits
    // only if the parent's scale is applied.
    EXPECT_EQ(physics.OverlapPoint({0.45f, 4}), c);

    // Plain field changes are seen from the next frame on, or at once after an explicit sync.
    c->radius = 0.1f;
    physics.SyncTransforms();
    EXPECT_EQ(physics.OverlapPoint({0.45f, 4}), nullptr);
}

TEST_F(PhysicsQueryTest, RayStartingInsideAColliderHitsItAtOnce) {
    auto* around = Circle("around", {0, 0}, 0.5f);
    auto* ahead = Circle("ahead", {0, 3});
    RaycastHit2D hit = physics.Raycast({0, 0}, {0, 1});
    EXPECT_EQ(hit.collider.Get(), around);
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    // The aiming code disables the bubble it shoots from for exactly this reason.
    around->SetEnabled(false);
    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}).collider.Get(), ahead);
}

TEST_F(PhysicsQueryTest, EdgePolylineIsOneColliderHitFromEitherSide) {
    GameObject& wall = rt.CreateObject("wall");
    auto* edge = wall.AddComponent<EdgeCollider2D>();
    // The middle point (2, 0) lies exactly on the first ray, which therefore touches both
    // segments.
    edge->points = {{2, -1}, {2, 0}, {2, 1}};
    auto hits = physics.RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 1u) << "struck where two segments meet, still reported once";
    EXPECT_EQ(hits[0].collider.Get(), edge);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
    RaycastHit2D back = physics.Raycast({4, 0.5f}, {-1, 0});
    ASSERT_TRUE(back);
    EXPECT_NEAR(back.normal.x, 1.0f, 1e-4f);
}

TEST_F(PhysicsQueryTest, DestroyedDisabledAndInactiveCollidersAreNeverReported) {
    auto* a = Circle("a", {0, 1});
    auto* b = Circle("b", {0, 2});
    auto* c = Circle("c", {0, 3});
    RaycastHit2D kept = physics.Raycast({0, 0}, {0, 1});
    ASSERT_EQ(kept.collider.Get(), a);

    rt.Destroy(&a->gameObject());  // deferred: gone at the end of the frame
    rt.Step(1.0f / 60.0f);
    EXPECT_FALSE(kept) << "a hit kept past its collider's destruction reads as none";
    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}).collider.Get(), b);

    // From here on no step runs before the queries: deactivating, destroying at once and
    // reactivating must each show in the very next query.
    b->gameObject().SetActive(false);
    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}).collider.Get(), c);
    rt.DestroyImmediate(c);
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}));
    EXPECT_TRUE(physics.OverlapPointAll({0, 3}).empty());

    b->gameObject().SetActive(true);
    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}).collider.Get(), b);
    rt.Step(1.0f / 60.0f);
}

TEST_F(PhysicsQueryTest, BadLayerIsReportedAndFallsBackToDefault) {
    auto* c = Circle("c", {0, 1});
    c->layer = 40;
    // 40 is out of range, so the query has to treat the collider as being on the default layer,
    // and it writes that repair back to the field.
    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}).collider.Get(), c);
    EXPECT_EQ(c->layer, kDefaultLayer);
}

}  // namespace
}  // namespace qv
