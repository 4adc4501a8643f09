/*
 * Checks which contact events reach listeners, in what order, and what happens when objects vanish
 * while events are waiting. Catcher components write down each call as text, and tests step the
 * runtime and count entries in those logs. Events are gathered during a physics step and delivered
 * after it, so a handler may destroy objects, including ones whose events are still queued. Most
 * scenes drop circles with dynamic bodies into a wide trigger box; the last one moves a kinematic
 * trigger by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "tests/support/frame.h"

namespace qv {
namespace {

using test::kPhysicsFrame;

class Catcher : public Component, public ContactListener2D {
public:
    // Entries are a kind, a sign and the other object's name, such as "trigger+bubble": + for
    // enter, = for stay, - for exit.
    std::vector<std::string> log;
    // Stays true once any call has arrived during a simulation step, so one check at the end
    // covers the whole run.
    bool simulatingDuringCall = false;
    bool destroyOtherOnEnter = false;

    void OnTriggerEnter2D(Collider2D* other) override {
        // The note comes first because it reads the other object's name, which is gone after the
        // destruction below.
        Note("trigger+", other);
        if (destroyOtherOnEnter) GetRuntime().DestroyImmediate(&other->gameObject());
    }
    void OnTriggerStay2D(Collider2D* other) override { Note("trigger=", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("trigger-", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("collision+", c.other);
        lastNormal = c.normal;
    }
    void OnCollisionExit2D(const Collision2D& c) override { Note("collision-", c.other); }

    Vector2 lastNormal{};

private:
    void Note(const char* what, Collider2D* other) {
        simulatingDuringCall |= GetRuntime().Physics().IsSimulating();
        log.push_back(std::string(what) + other->gameObject().Name());
    }
};

class PhysicsContactTest : public ::testing::Test {
protected:
    // The box is 1 high and centred on y, so a catcher at -3 covers heights from -3.5 to -2.5.
    // Being a trigger, it reports bubbles without stopping them.
    Catcher* BottomCatcher(float y) {
        GameObject& g = rt.CreateObject("catcher");
        g.SetPosition({0, y, 0});
        auto* box = g.AddComponent<BoxCollider2D>();
        box->size = {20.0f, 1.0f};
        box->isTrigger = true;
        return g.AddComponent<Catcher>();
    }
    GameObject& Falling(const char* name, Vector2 at) {
        GameObject& g = rt.CreateObject(name);
        g.SetPosition({at.x, at.y, 0});
        g.AddComponent<CircleCollider2D>()->radius = 0.25f;
        g.AddComponent<Rigidbody2D>();
        return g;
    }
    // Compares whole entries, so "trigger+b1" does not match a longer name that begins the same
    // way.
    int Count(const Catcher& c, const std::string& entry) {
        return static_cast<int>(std::count(c.log.begin(), c.log.end(), entry));
    }
    Runtime rt;
    Physics2D& physics = rt.Physics();
};

TEST_F(PhysicsContactTest, TriggerEnterIsDeliveredOnceAfterTheStep) {
    Catcher* catcher = BottomCatcher(-3.0f);
    Falling("bubble", {0, 0});
    // Two seconds of falling carry the bubble almost 20 units down, well past the box, so that
    // both the enter and the exit occur.
    for (int i = 0; i < 120; ++i) rt.Step(kPhysicsFrame);
    EXPECT_EQ(Count(*catcher, "trigger+bubble"), 1);
    EXPECT_EQ(Count(*catcher, "trigger-bubble"), 1) << "it falls through and leaves";
    EXPECT_GT(Count(*catcher, "trigger=bubble"), 0);
    EXPECT_FALSE(catcher->simulatingDuringCall);
    EXPECT_EQ(catcher->log.front(), "trigger+bubble");
    EXPECT_EQ(catcher->log.back(), "trigger-bubble");
}

TEST_F(PhysicsContactTest, BothSidesHearAboutASolidCollision) {
    GameObject& floor = rt.CreateObject("floor");
    // The middle point lies exactly under the ball, which makes it touch both segments at once.
    floor.AddComponent<EdgeCollider2D>()->points = {{-5, -1}, {0, -1}, {5, -1}};
    auto* floorListener = floor.AddComponent<Catcher>();
    GameObject& ball = Falling("ball", {0.0f, 0});
    auto* ballListener = ball.AddComponent<Catcher>();
    for (int i = 0; i < 60; ++i) rt.Step(kPhysicsFrame);
    EXPECT_EQ(Count(*floorListener, "collision+ball"), 1) << "resting across two segments is one contact";
    EXPECT_EQ(Count(*ballListener, "collision+floor"), 1);
    EXPECT_NEAR(ballListener->lastNormal.y, 1.0f, 1e-3f) << "points from the floor to the ball";
    EXPECT_NEAR(floorListener->lastNormal.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsContactTest, ColliderDestroyedBeforeDeliveryIsNeverReported) {
    Catcher* catcher = BottomCatcher(-1.0f);
    // Three bubbles enter in the same step; the first handler call destroys the other two, whose
    // enter events are already queued.
    Falling("b1", {-1, 0});
    Falling("b2", {0, 0});
    Falling("b3", {1, 0});
    struct Sweeper : Component, ContactListener2D {
        void OnTriggerEnter2D(Collider2D* other) override {
            for (const char* name : {"b1", "b2", "b3"}) {
                GameObject* g = GetRuntime().Find(name);
                // Spares the bubble being reported and skips those already gone, as Find gives
                // null for them.
                if (g && g != &other->gameObject()) GetRuntime().DestroyImmediate(g);
            }
        }
    };
    // Sits on the catcher's own object, so both listeners are called for the same contact, and the
    // log shows which enters were still delivered.
    catcher->gameObject().AddComponent<Sweeper>();
    for (int i = 0; i < 60; ++i) rt.Step(kPhysicsFrame);
    int enters = 0;
    // rfind with position 0 tests for the prefix only, so each enter adds 1 whatever the name.
    // Which bubble is reported first is left open.
    for (const std::string& entry : catcher->log) enters += entry.rfind("trigger+", 0) == 0;
    EXPECT_EQ(enters, 1);

    // An exit queued by deactivation outside the step, then the object destroyed before the next one.
    GameObject& inside = Falling("inside", {0, -1});
    // Without gravity the object stays inside the box, so that the only exit could come from its
    // deactivation.
    inside.GetComponent<Rigidbody2D>()->gravityScale = 0.0f;
    rt.Step(kPhysicsFrame);
    ASSERT_EQ(Count(*catcher, "trigger+inside"), 1);
    inside.SetActive(false);
    rt.DestroyImmediate(&inside);
    rt.Step(kPhysicsFrame);
    EXPECT_EQ(Count(*catcher, "trigger-inside"), 0);
}

TEST_F(PhysicsContactTest, HandlerDestroyingTheOtherColliderIsSafe) {
    Catcher* catcher = BottomCatcher(-1.0f);
    // Each bubble is noted before it is destroyed, so the log has one enter for each, while no
    // exit may follow.
    catcher->destroyOtherOnEnter = true;
    // Two bubbles enter in the same step; the handler destroys each in turn.
    Falling("x", {-1, 0});
    Falling("y", {1, 0});
    // This puts a listener on an object that gets destroyed during another listener's call.
    auto* listenerOnY = rt.Find("y")->AddComponent<Catcher>();
    for (int i = 0; i < 60; ++i) rt.Step(kPhysicsFrame);
    EXPECT_EQ(Count(*catcher, "trigger+x"), 1);
    EXPECT_EQ(Count(*catcher, "trigger+y"), 1);
    EXPECT_EQ(Count(*catcher, "trigger-x") + Count(*catcher, "trigger-y"), 0)
        << "a destroyed collider sends nothing more";
    // Only the catcher's box is left at this point; a leftover circle of x would make it two.
    EXPECT_EQ(physics.OverlapPointAll({-1, -1}).size(), 1u);
    (void)listenerOnY;
}

TEST_F(PhysicsContactTest, ListenersOnTheBodysObjectHearTheirChildrensContacts) {
    Catcher* catcher = BottomCatcher(-2.0f);
    GameObject& root = rt.CreateObject("root");
    auto* rootListener = root.AddComponent<Catcher>();
    GameObject& child = rt.CreateObject("child", &root);
    child.AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* childListener = child.AddComponent<Catcher>();
    // The body is on the root and the circle on the child. An event therefore goes to the
    // collider's object and to the body's object, while the catcher sees the child as the other
    // side.
    root.AddComponent<Rigidbody2D>();
    for (int i = 0; i < 60; ++i) rt.Step(kPhysicsFrame);
    EXPECT_EQ(Count(*catcher, "trigger+child"), 1);
    EXPECT_EQ(Count(*childListener, "trigger+catcher"), 1);
    EXPECT_EQ(Count(*rootListener, "trigger+catcher"), 1);
}

TEST_F(PhysicsContactTest, DeactivatedListenerHearsNothing) {
    Catcher* catcher = BottomCatcher(-1.0f);
    Falling("bubble", {0, 0});
    // Disabled before the first step, so even the initial enter must go unheard while the bubble
    // passes through.
    catcher->SetEnabled(false);
    for (int i = 0; i < 60; ++i) rt.Step(kPhysicsFrame);
    EXPECT_TRUE(catcher->log.empty());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(PhysicsContactTest, KinematicTriggerMovedByHandMeetsStaticColliders) {
    // A shot flying along its path: a kinematic trigger moved by its transform, over static cells.
    GameObject& cell = rt.CreateObject("cell");
    // The radii add up to 0.5, so the shot overlaps the cell from about x = 1.5 to 2.5 on its way
    // from 0 to 4, which makes one enter and one exit.
    cell.SetPosition({2, 0, 0});
    cell.AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* cellListener = cell.AddComponent<Catcher>();

    GameObject& shot = rt.CreateObject("shot");
    auto* circle = shot.AddComponent<CircleCollider2D>();
    circle->radius = 0.25f;
    circle->isTrigger = true;
    shot.AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* shotListener = shot.AddComponent<Catcher>();

    for (int i = 0; i <= 40; ++i) {
        // Moved in steps of 0.1, much less than the overlap, so the shot cannot jump across the
        // cell between two physics steps.
        shot.SetPosition({i * 0.1f, 0, 0});
        rt.Step(kPhysicsFrame);
    }
    EXPECT_EQ(Count(*shotListener, "trigger+cell"), 1);
    EXPECT_EQ(Count(*shotListener, "trigger-cell"), 1);
    EXPECT_EQ(Count(*cellListener, "trigger+shot"), 1);
    EXPECT_FALSE(shotListener->simulatingDuringCall);

    // Without any rigid body two colliders never touch: a contact needs a body to move.
    rt.DestroyImmediate(shot.GetComponent<Rigidbody2D>());
    // The shot now stands at x = 4, clear of the cell. Emptying the log leaves only what the way
    // back might add.
    shotListener->log.clear();
    for (int i = 40; i >= 0; --i) {
        shot.SetPosition({i * 0.1f, 0, 0});
        rt.Step(kPhysicsFrame);
    }
    EXPECT_TRUE(shotListener->log.empty());
}

}  // namespace
}  // namespace qv
