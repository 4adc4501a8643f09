/*
 * Drives the 2D simulation from frame time and fronts its queries. Step collects time, syncs the
 * scene into the world, runs whole fixed steps, writes poses back and then hands the recorded
 * contacts to listeners, once from each collider's side. Queries first sync the world if
 * transforms, membership or the frame changed since the last query sync. Settings that Valid
 * refuses never reach the world.
 */
#include "platform/physics2d.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics_world2d.h"
#include "platform/runtime.h"

namespace qv {

namespace {

bool Valid(const Physics2DSettings& s) {
    // Written as !(x > 0) so that NaN, which fails every ordered comparison, is refused as well;
    // infinity needs the second test.
    if (!(s.fixedTimeStep > 0.0f) || !std::isfinite(s.fixedTimeStep)) {
        Log::Error("physics settings: fixedTimeStep must be a positive number of seconds, got ",
                   s.fixedTimeStep);
        return false;
    }
    if (s.maxStepsPerFrame < 1 || s.velocityIterations < 1 || s.positionIterations < 1) {
        Log::Error("physics settings: maxStepsPerFrame and the iteration counts must be at least 1");
        return false;
    }
    if (!std::isfinite(s.gravity.x) || !std::isfinite(s.gravity.y)) {
        Log::Error("physics settings: gravity must be finite");
        return false;
    }
    return true;
}

}  // namespace

Physics2D::Physics2D(Runtime& rt, Physics2DSettings settings) : runtime_(rt) {
    // Bad settings are replaced as a whole by the defaults, so the world is created either way.
    if (!Valid(settings)) settings = Physics2DSettings{};
    settings_ = settings;
    world_ = std::make_unique<PhysicsWorld2D>(settings_);
}

Physics2D::~Physics2D() = default;

bool Physics2D::SetSettings(const Physics2DSettings& settings) {
    if (!Valid(settings)) return false;
    settings_ = settings;
    world_->Configure(settings_);
    return true;
}

void Physics2D::SetGravity(Vector2 gravity) {
    Physics2DSettings s = settings_;
    s.gravity = gravity;
    SetSettings(s);
}

bool Physics2D::IsSimulating() const {
    return world_->IsSimulating();
}

void Physics2D::SyncTransforms() {
    world_->SyncTransforms();
}

void Physics2D::Step(float dt) {
    if (dt > 0.0f && std::isfinite(dt)) accumulator_ += dt;
    const double step = settings_.fixedTimeStep;
    // Frame times that are meant to be one step (1/60 s as a float) must not fall just short.
    const double tolerance = step * 1e-3;
    int steps = 0;
    // One sync serves all the steps of this call; when no step is due it is skipped.
    if (accumulator_ + tolerance >= step) world_->SyncTransforms();
    while (accumulator_ + tolerance >= step && steps < settings_.maxStepsPerFrame) {
        world_->Simulate(settings_.fixedTimeStep);
        accumulator_ -= step;
        ++steps;
        ++stepCount_;
    }
    // Time still owed after the step limit is dropped, so a slow frame does not pile up work for
    // later ones. With 0.02 s steps and a limit of 5, a 0.25 s frame runs 5 steps and discards the
    // other 0.15 s.
    if (accumulator_ + tolerance >= step) accumulator_ = 0.0;
    // A step let through by the tolerance can leave the remainder just below zero.
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    // Several steps in one call share a single write-back and a single round of stay events.
    if (steps > 0) {
        world_->WriteBack();
        world_->Contacts().AddStays();
    }
    DeliverContacts();
}

// ---------------------------------------------------------------- contacts

void Physics2D::DeliverContacts() {
    // Handlers may add, remove or destroy colliders; what they cause is delivered after the next step.
    std::vector<ContactEvent2D> events = world_->Contacts().Take();
    for (const ContactEvent2D& e : events) {
        Deliver(e, true);
        Deliver(e, false);
    }
}

void Physics2D::Deliver(const ContactEvent2D& e, bool fromA) {
    // If either collider is gone, neither side hears the event: this call stops here, and the call
    // for the other side finds other null and skips its listeners.
    Collider2D* own = fromA ? e.a.Get() : e.b.Get();
    if (!own) return;
    // Listeners on the collider's object hear of it, and those on its body's object when that is a parent.
    std::vector<ContactListener2D*> listeners = own->gameObject().GetComponents<ContactListener2D>();
    // The address check keeps a body on the collider's own object from having its listeners called
    // twice.
    if (Rigidbody2D* rb = own->AttachedRigidbody(); rb && &rb->gameObject() != &own->gameObject()) {
        auto more = rb->gameObject().GetComponents<ContactListener2D>();
        listeners.insert(listeners.end(), more.begin(), more.end());
    }
    for (ContactListener2D* listener : listeners) {
        auto* component = dynamic_cast<Component*>(listener);
        Collider2D* other = fromA ? e.b.Get() : e.a.Get();
        // An earlier handler may have destroyed either side or switched this listener off.
        if (!component || !component->IsActiveAndEnabled() || !Exists(own) || !other) continue;
        Notify(*listener, e, own, other, fromA);
    }
}

void Physics2D::Notify(ContactListener2D& listener, const ContactEvent2D& e, Collider2D* own,
                       Collider2D* other, bool fromA) {
    if (e.trigger) {
        switch (e.phase) {
            case ContactPhase2D::Enter:
                listener.OnTriggerEnter2D(other);
                break;
            case ContactPhase2D::Stay:
                listener.OnTriggerStay2D(other);
                break;
            case ContactPhase2D::Exit:
                listener.OnTriggerExit2D(other);
                break;
        }
        return;
    }
    Collision2D c;
    c.own = own;
    c.other = other;
    c.point = e.point;
    // The event holds the normal as B sees it and the relative velocity as A sees it, so each is
    // negated for the opposite side. With normal (0, 1) and velocity (0, -3), A receives (0, -1)
    // and (0, -3), while B receives (0, 1) and (0, 3).
    c.normal = fromA ? -e.normal : e.normal;
    c.relativeVelocity = fromA ? e.relativeVelocity : -e.relativeVelocity;
    switch (e.phase) {
        case ContactPhase2D::Enter:
            listener.OnCollisionEnter2D(c);
            break;
        case ContactPhase2D::Stay:
            listener.OnCollisionStay2D(c);
            break;
        case ContactPhase2D::Exit:
            listener.OnCollisionExit2D(c);
            break;
    }
}

// ---------------------------------------------------------------- queries

void Physics2D::SyncForQuery() {
    std::uint64_t transforms = GameObject::TransformGeneration();
    std::uint64_t members = world_->MembershipGeneration();
    std::int64_t frame = runtime_.GetTime().frameCount;
    // A plain field written after this frame's sync changes none of the three marks, so by itself
    // it causes no new sync before the next frame.
    if (transforms == syncedTransforms_ && members == syncedMembers_ && frame == syncedFrame_) return;
    world_->SyncTransforms();
    // Read again after the sync, so that changes made during it do not force another one on the
    // next query.
    syncedTransforms_ = GameObject::TransformGeneration();
    syncedMembers_ = world_->MembershipGeneration();
    syncedFrame_ = frame;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask) {
    SyncForQuery();
    return world_->RaycastFirst(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask layerMask) {
    SyncForQuery();
    return world_->Raycast(origin, direction, distance, layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask) {
    // The full list is built and its front taken, so the order the world returns decides the
    // answer.
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask layerMask) {
    SyncForQuery();
    return world_->OverlapPoint(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask layerMask) {
    SyncForQuery();
    return world_->OverlapCircle(center, radius, layerMask);
}

}  // namespace qv
