/*
 * Keeps engine bodies and fixtures in step with the game's objects. Adding a collider or rigid
 * body creates a binding; SyncTransforms compares each binding with its component and pushes what
 * changed, Simulate steps the engine, and WriteBack copies the resulting poses to the objects.
 * Sync has to come before a step, or WriteBack overwrites moves made by hand. Fixtures point back
 * to their collider's binding, which is how contact callbacks find the ids for the recorder. Poses
 * here are in degrees and the engine's in radians.
 */
#include "platform/physics/physics_world2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/engine_convert2d.h"

namespace qv {

namespace {

// Reverses the cast made in BuildFixtures, so the user data of a fixture must hold a
// ColliderBinding or null.
ColliderBinding* BindingOf(b2Fixture* f) {
    return reinterpret_cast<ColliderBinding*>(f->GetUserData().pointer);
}

}  // namespace

// Notes contact begin/end from the engine; nothing else may happen inside its step.
class ContactBridge2D final : public b2ContactListener {
public:
    explicit ContactBridge2D(ContactRecorder2D& recorder) : recorder_(recorder) {}

    void BeginContact(b2Contact* contact) override {
        ColliderBinding* a = BindingOf(contact->GetFixtureA());
        ColliderBinding* b = BindingOf(contact->GetFixtureB());
        if (a && b) recorder_.Begin(a->id, b->id, Describe(contact, *a, *b));
    }
    // The engine also calls this when a touching fixture is destroyed, outside any step. The
    // binding must still be alive then, so fixtures go before their binding does.
    void EndContact(b2Contact* contact) override {
        ColliderBinding* a = BindingOf(contact->GetFixtureA());
        ColliderBinding* b = BindingOf(contact->GetFixtureB());
        if (a && b) recorder_.End(a->id, b->id, Describe(contact, *a, *b));
    }

private:
    static ContactEvent2D Describe(b2Contact* contact, const ColliderBinding& a, const ColliderBinding& b) {
        ContactEvent2D e;
        e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        e.a = a.collider;
        e.b = b.collider;
        // Sensors have no manifold, and shapes that have parted have no points left; in both cases
        // point and normal stay zero.
        if (!e.trigger && contact->GetManifold()->pointCount > 0) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            // A manifold can hold two points and the first one stands for the contact. The
            // engine's normal runs from fixture A to B, as the event expects.
            e.point = ToVec(m.points[0]);
            e.normal = ToVec(m.normal);
        }
        b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
        b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
        // With a falling at (0, -3) and b at rest this gives (0, 3). Spin is not included.
        e.relativeVelocity = ToVec(vb - va);
        return e;
    }

    ContactRecorder2D& recorder_;
};

namespace {

b2BodyType EngineType(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached just for a value outside the enum.
    return b2_dynamicBody;
}

// Stops NaN or infinite poses before they reach the engine, which asserts on them.
bool Finite(Pose2D p) {
    return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.rotation);
}

Pose2D PoseOf(const GameObject& g) {
    return {g.Position().XY(), g.RotationZ()};
}

// Turns counterclockwise: (1, 0) by 90 degrees becomes (0, 1).
Vector2 Rotated(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A collider on a child of its body's object: its shape goes into the body's frame (world units,
// turned with the body). Built from the local transforms below the body, never from world poses,
// so the result does not wobble with rounding as the body moves and the fixtures stay put.
void ToCarrierFrame(ColliderShape2D& shape, const GameObject& own, const GameObject& carrier) {
    // On the same object the shape is already in the body's frame.
    if (&own == &carrier) return;
    Vector2 at{};
    float turn = 0.0f;
    for (const GameObject* g = &own; g && g != &carrier; g = g->Parent()) {
        Vector3 s = g->LocalScale();
        // Scale, turn, then shift, one level at a time from the collider upwards. With at = (1, 0)
        // and a parent at (0, 3) scaled by 2 and turned 90 degrees, the result is (0, 5).
        at = Rotated({at.x * s.x, at.y * s.y}, g->LocalRotationZ()) + g->LocalPosition().XY();
        turn += g->LocalRotationZ();
    }
    // The carrier's scale still counts, but its position and rotation are left out because the
    // engine body supplies them.
    Vector3 cs = carrier.LossyScale();
    at = {at.x * cs.x, at.y * cs.y};
    // The shape is at world size already, so it is turned and shifted but not scaled again.
    shape.center = at + Rotated(shape.center, turn);
    shape.angle += turn;
    for (Vector2& p : shape.points) p = at + Rotated(p, turn);
}

// Removes and frees an item in constant time by moving the last one into its slot. With four
// items, removing index 1 puts the former index 3 there and updates its index. List order is not
// kept, so ordering elsewhere goes by id. An item not found at its index is left alone.
template <class T>
void EraseSwap(std::vector<std::unique_ptr<T>>& list, T* item) {
    std::size_t i = item->index;
    if (i >= list.size() || list[i].get() != item) return;
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

}  // namespace

// The bridge keeps a reference to contacts_ and the engine keeps a bare pointer to the bridge, so
// both must last as long as the engine can report contacts.
PhysicsWorld2D::PhysicsWorld2D(const Physics2DSettings& settings)
    : settings_(settings),
      world_(std::make_unique<b2World>(ToB2(settings.gravity))),
      bridge_(std::make_unique<ContactBridge2D>(contacts_)) {
    world_->SetContactListener(bridge_.get());
    // Bodies never fall asleep: a sleeping body would miss a trigger moved onto it by hand.
    world_->SetAllowSleeping(false);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    DetachAll();
}

// The engine world holds its own copy of gravity, so it is set again here; iteration counts and
// query flags are read from settings_ at each use.
void PhysicsWorld2D::Configure(const Physics2DSettings& settings) {
    settings_ = settings;
    world_->SetGravity(ToB2(settings.gravity));
}

void PhysicsWorld2D::DetachAll() {
    // The listener goes first so that tearing down raises no more contact events. Components are
    // unbound while their bindings still exist, and the lists are cleared after that.
    world_->SetContactListener(nullptr);
    for (auto& c : colliders_) c->collider->Unbind();
    for (auto& b : bodies_) b->rigidbody->Unbind();
    colliders_.clear();
    bodies_.clear();
    // The engine world frees its bodies and fixtures with itself.
}

// The engine is locked while it steps, and bodies and fixtures must not be created or destroyed
// during that time.
bool PhysicsWorld2D::IsSimulating() const {
    return world_->IsLocked();
}

// ---------------------------------------------------------------- membership

void PhysicsWorld2D::Add(Collider2D& collider) {
    // Adding twice changes nothing. A new collider gets its body and fixtures in SyncCollider, not
    // here.
    if (collider.binding_) return;
    ++membership_;
    auto c = std::make_unique<ColliderBinding>();
    c->collider = &collider;
    // Ids keep rising and are not handed out again, so a contact pair of a removed collider cannot
    // be mistaken for a new one.
    c->id = nextColliderId_++;
    c->index = colliders_.size();
    collider.binding_ = c.get();
    colliders_.push_back(std::move(c));
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    ColliderBinding* c = collider.binding_;
    if (!c) return;
    ++membership_;
    // Kinematic overlaps are not engine contacts, so destroying fixtures would not end them.
    EndKinematicContactsOf(*c);
    // Must come before EraseSwap frees the binding: the engine ends touching contacts here and the
    // listener reads the binding through the fixture.
    DestroyFixtures(*c);
    if (c->ownBody) world_->DestroyBody(c->ownBody);
    collider.binding_ = nullptr;
    EraseSwap(colliders_, c);
}

void PhysicsWorld2D::Add(Rigidbody2D& rb) {
    if (rb.binding_) return;
    ++membership_;
    auto b = std::make_unique<BodyBinding>();
    b->rigidbody = &rb;
    b->index = bodies_.size();
    b->pose = PoseOf(rb.gameObject());
    // An object without a usable pose starts at the origin; SyncBody moves it once the pose is
    // finite.
    if (!Finite(b->pose)) b->pose = {};
    b2BodyDef def;
    def.type = EngineType(rb.bodyType);
    def.position = ToB2(b->pose.position);
    def.angle = b->pose.rotation * Mathf::Deg2Rad;
    // Velocities held while there was no body take effect now; Remove stores them again, so a body
    // removed and added back keeps moving.
    def.linearVelocity = ToB2(rb.pendingVelocity_);
    def.angularVelocity = rb.pendingAngularVelocity_ * Mathf::Deg2Rad;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.freezeRotation;
    def.linearDamping = rb.drag;
    def.angularDamping = rb.angularDrag;
    b->body = world_->CreateBody(&def);
    // These copies record what the engine has been given, and SyncBody compares against them.
    b->type = rb.bodyType;
    b->gravityScale = rb.gravityScale;
    b->freezeRotation = rb.freezeRotation;
    b->drag = rb.drag;
    b->angularDrag = rb.angularDrag;
    b->mass = rb.mass;
    rb.binding_ = b.get();
    bodies_.push_back(std::move(b));
    // A new body may sit between a collider and its present carrier, so a new generation makes
    // colliders look for their carrier again.
    ++carrierGeneration_;
}

void PhysicsWorld2D::Remove(Rigidbody2D& rb) {
    BodyBinding* b = rb.binding_;
    if (!b) return;
    ++membership_;
    rb.pendingVelocity_ = Velocity(*b);
    rb.pendingAngularVelocity_ = AngularVelocity(*b);
    // The body's fixtures go with it; their colliders move to bodies of their own at the next sync.
    for (auto& c : colliders_) {
        if (c->carrier != b) continue;
        // DestroyFixtures finds the body through the carrier, so it has to run before the carrier
        // is cleared and before the body is destroyed.
        DestroyFixtures(*c);
        c->carrier = nullptr;
        c->built = false;
    }
    world_->DestroyBody(b->body);
    rb.binding_ = nullptr;
    EraseSwap(bodies_, b);
    ++carrierGeneration_;
}

// ---------------------------------------------------------------- sync

void PhysicsWorld2D::SyncTransforms() {
    // Bodies come first, then colliders, and mass last, because a changed type, shape or carrier
    // marks the mass as dirty along the way.
    for (auto& b : bodies_) SyncBody(*b);
    for (std::size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    for (auto& b : bodies_) {
        if (b->massDirty) ApplyMass(*b);
    }
}

void PhysicsWorld2D::SyncBody(BodyBinding& b) {
    const Rigidbody2D& rb = *b.rigidbody;
    b2Body* body = b.body;
    if (rb.bodyType != b.type) {
        b.type = rb.bodyType;
        body->SetType(EngineType(b.type));
        // The engine recomputes mass from area when the type changes, which would replace the
        // stated mass.
        b.massDirty = true;
    }
    if (rb.gravityScale != b.gravityScale) body->SetGravityScale(b.gravityScale = rb.gravityScale);
    if (rb.drag != b.drag) body->SetLinearDamping(b.drag = rb.drag);
    if (rb.angularDrag != b.angularDrag) body->SetAngularDamping(b.angularDrag = rb.angularDrag);
    if (rb.freezeRotation != b.freezeRotation) {
        body->SetFixedRotation(b.freezeRotation = rb.freezeRotation);
        // Changing fixed rotation also resets the engine's mass data.
        b.massDirty = true;
    }
    if (rb.mass != b.mass) {
        b.mass = rb.mass;
        b.massDirty = true;
    }
    Pose2D now = PoseOf(rb.gameObject());
    // A difference from the stored pose means something other than WriteBack moved the object. The
    // body jumps there and keeps its velocity; a pose that is not finite is ignored and the body
    // stays put.
    if (now != b.pose && Finite(now)) {
        body->SetTransform(ToB2(now.position), now.rotation * Mathf::Deg2Rad);
        b.pose = now;
    }
}

// The nearest rigid body on the collider's object or above it carries the collider, so a bubble
// whose circle sits on a child object still falls as one body.
BodyBinding* PhysicsWorld2D::CarrierFor(const Collider2D& collider) const {
    for (const GameObject* g = &collider.gameObject(); g; g = g->Parent()) {
        for (Rigidbody2D* rb : g->GetComponents<Rigidbody2D>()) {
            // A rigid body without a binding is not in the world, so the search passes over it and
            // continues upwards.
            if (rb->binding_) return rb->binding_;
        }
    }
    // With no carrier, PlaceOnCarrier gives the collider a static body of its own.
    return nullptr;
}

void PhysicsWorld2D::SyncCollider(ColliderBinding& c) {
    Collider2D& collider = *c.collider;
    if (collider.layer < 0 || collider.layer >= kLayerCount) {
        Log::Error("collider on '", collider.gameObject().Name(), "': layer ", collider.layer,
                   " is outside 0..31; using layer 0");
        // Written back to the component, so the error is logged once and not at every sync.
        collider.layer = kDefaultLayer;
    }
    // The carrier must be settled first, since ApplyGeometry expresses the shape in its frame and
    // builds fixtures on its body.
    ResolveCarrier(c);
    ApplyGeometry(c);
    // A carried collider moves with its carrier; one with its own body has to be placed here.
    if (c.ownBody) {
        Pose2D now = PoseOf(collider.gameObject());
        if (now != c.pose && Finite(now)) {
            c.ownBody->SetTransform(ToB2(now.position), now.rotation * Mathf::Deg2Rad);
            c.pose = now;
        }
    }
}

void PhysicsWorld2D::ResolveCarrier(ColliderBinding& c) {
    const GameObject& own = c.collider->gameObject();
    // Reparenting can put the collider under another body, or take it from under its own.
    bool reparented = own.Parent() != c.parent;
    // The parent pointer misses a move higher up, where an ancestor is taken from under the body,
    // so the whole chain to the carrier is checked too.
    if (c.carrier) {
        const GameObject& body = c.carrier->rigidbody->gameObject();
        reparented |= &own != &body && !own.IsChildOf(&body);
    }
    if (c.built && !reparented && c.carrierGeneration == carrierGeneration_) return;
    c.carrierGeneration = carrierGeneration_;
    c.parent = own.Parent();
    BodyBinding* carrier = CarrierFor(*c.collider);
    // If the carrier is unchanged the fixtures stay, and ApplyGeometry picks up any new offset
    // from the move.
    if (!c.built || carrier != c.carrier) PlaceOnCarrier(c, carrier);
}

// Shape, trigger flag and material as the collider has them now; fixtures are rebuilt only when
// the geometry changed, since a rebuild ends and restarts their contacts.
void PhysicsWorld2D::ApplyGeometry(ColliderBinding& c) {
    const Collider2D& collider = *c.collider;
    ColliderShape2D& shape = shapeScratch_;
    collider.FillShape(collider.gameObject().LossyScale(), shape);
    if (c.carrier) ToCarrierFrame(shape, collider.gameObject(), c.carrier->rigidbody->gameObject());
    const Rigidbody2D* rb = c.carrier ? c.carrier->rigidbody : nullptr;
    // The collider's own material wins, then the body's; with neither, the defaults apply:
    // friction 0.4 and no bounce.
    const PhysicsMaterial2D* mat = collider.sharedMaterial    ? collider.sharedMaterial.get()
                                   : rb && rb->sharedMaterial ? rb->sharedMaterial.get()
                                                              : nullptr;
    const PhysicsMaterial2D material = mat ? *mat : PhysicsMaterial2D{};
    if (shape == c.shape && collider.isTrigger == c.trigger && material == c.material) return;
    // Decided before the swap, after which c.shape holds the new geometry.
    const bool reshape = shape != c.shape;
    // Swapped, not copied: the scratch takes the old shape's memory for the next collider.
    std::swap(c.shape, shape);
    c.material = material;
    c.trigger = collider.isTrigger;
    // BuildFixtures reads shape, material and trigger from the binding, so all three are stored by
    // now. The area may have changed, hence the dirty mass.
    if (reshape) {
        DestroyFixtures(c);
        BuildFixtures(c);
        if (c.carrier) c.carrier->massDirty = true;
        return;
    }
    for (b2Fixture* f : c.fixtures) {
        f->SetSensor(c.trigger);
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
}

void PhysicsWorld2D::PlaceOnCarrier(ColliderBinding& c, BodyBinding* carrier) {
    // Runs while the old carrier or own body is still recorded, since that is where the fixtures
    // are removed from.
    DestroyFixtures(c);
    if (carrier && c.ownBody) {
        world_->DestroyBody(c.ownBody);
        c.ownBody = nullptr;
    }
    // An own body left from before is kept; otherwise a static one is made at the object's pose.
    if (!carrier && !c.ownBody) {
        Pose2D pose = PoseOf(c.collider->gameObject());
        if (!Finite(pose)) pose = {};
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.rotation * Mathf::Deg2Rad;
        c.ownBody = world_->CreateBody(&def);
        c.pose = pose;
    }
    c.carrier = carrier;
    c.built = true;
    // Forces a rebuild of the fixtures on the new body.
    c.shape = ColliderShape2D{};
    // A circle of radius -1 yields no engine shape and differs from usable geometry, so the
    // comparison in ApplyGeometry fails.
    c.shape.radius = -1.0f;
    if (carrier) carrier->massDirty = true;
}

void PhysicsWorld2D::DestroyFixtures(ColliderBinding& c) {
    b2Body* body = c.carrier ? c.carrier->body : c.ownBody;
    if (body) {
        for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
    }
    c.fixtures.clear();
}

void PhysicsWorld2D::BuildFixtures(ColliderBinding& c) {
    b2Body* body = c.carrier ? c.carrier->body : c.ownBody;
    if (!body) return;
    b2FixtureDef def;
    // Any positive density would do, because ApplyMass rescales the result to the stated mass.
    def.density = 1.0f;
    def.friction = c.material.friction;
    def.restitution = c.material.bounciness;
    def.restitutionThreshold = settings_.restitutionThreshold;
    def.isSensor = c.trigger;
    // The binding is held by a unique_ptr, so its address stays valid when colliders_ grows or
    // swaps entries.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    ForEachEngineShape(c.shape, [&](const b2Shape& shape) {
        // The shape lives just for this call; CreateFixture makes its own copy. Degenerate
        // geometry emits nothing and leaves the list empty.
        def.shape = &shape;
        c.fixtures.push_back(body->CreateFixture(&def));
    });
}

// The engine derives mass from area; the game states it, so scale the derived mass data to it.
void PhysicsWorld2D::ApplyMass(BodyBinding& b) {
    b.massDirty = false;
    // The engine gives mass to dynamic bodies alone; SyncBody marks the mass dirty again if the
    // type changes later.
    if (b.type != RigidbodyType2D::Dynamic) return;
    b2Body* body = b.body;
    // Starts again from the fixtures' areas, so an earlier scaling is not applied twice.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    float mass = b.mass > 0.0f && std::isfinite(b.mass) ? b.mass : 1.0f;
    if (md.mass > 0.0f) {
        // A 2 by 1 box has a derived mass of 2; a stated mass of 5 multiplies its inertia by 2.5.
        // The centre of mass stays.
        md.I *= mass / md.mass;
    } else {
        // With no area, as with edges alone or no fixtures, the body gets its mass at its origin
        // and no inertia, so torque does not turn it.
        md.center = b2Vec2_zero;
        md.I = 0.0f;
    }
    md.mass = mass;
    body->SetMassData(&md);
}

// ---------------------------------------------------------------- simulation

void PhysicsWorld2D::Simulate(float step) {
    // Engine contacts go into the recorder during the step. Kinematic overlaps are tested after
    // it, against the poses it produced.
    world_->Step(step, settings_.velocityIterations, settings_.positionIterations);
    UpdateKinematicContacts();
}

void PhysicsWorld2D::WriteBack() {
    for (auto& b : bodies_) {
        // The engine does not move static bodies, so their objects keep the pose they were given.
        if (b->type == RigidbodyType2D::Static) continue;
        GameObject& g = b->rigidbody->gameObject();
        b2Vec2 p = b->body->GetPosition();
        // The engine knows no depth, so the object's z is kept.
        g.SetPosition({p.x, p.y, g.Position().z});
        // A frozen body leaves the object's rotation untouched, which avoids rounding it through
        // radians.
        if (!b->freezeRotation) g.SetRotationZ(b->body->GetAngle() * Mathf::Rad2Deg);
        // Remember what the object reads back, so the next sync does not take it for a move.
        b->pose = PoseOf(g);
    }
}

// ---------------------------------------------------------------- bodies

Vector2 PhysicsWorld2D::Velocity(const BodyBinding& b) const {
    return ToVec(b.body->GetLinearVelocity());
}

void PhysicsWorld2D::SetVelocity(BodyBinding& b, Vector2 v) {
    b.body->SetLinearVelocity(ToB2(v));
}

float PhysicsWorld2D::AngularVelocity(const BodyBinding& b) const {
    return b.body->GetAngularVelocity() * Mathf::Rad2Deg;
}

void PhysicsWorld2D::SetAngularVelocity(BodyBinding& b, float degreesPerSecond) {
    b.body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void PhysicsWorld2D::AddForce(BodyBinding& b, Vector2 force, ForceMode2D mode) {
    // A body added this frame gets its stated mass before the push.
    if (b.massDirty) SyncTransforms();
    // An impulse changes velocity at once: (0, 4) on mass 2 adds 2 upwards. A force acts over the
    // next step, so the same numbers add about 0.033 in 1/60 second.
    if (mode == ForceMode2D::Impulse) {
        b.body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        b.body->ApplyForceToCenter(ToB2(force), true);
    }
}

// The engine's position, which can differ from the object's until the next sync or write-back.
Vector2 PhysicsWorld2D::Position(const BodyBinding& b) const {
    return ToVec(b.body->GetPosition());
}

// Tests fixtures where the last sync or step left them. A collider without fixtures contains
// nothing, and neither do edge segments.
bool PhysicsWorld2D::TestPoint(const ColliderBinding& c, Vector2 point) const {
    for (b2Fixture* f : c.fixtures) {
        if (f->TestPoint(ToB2(point))) return true;
    }
    return false;
}

}  // namespace qv
