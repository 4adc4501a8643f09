#pragma once
// Internal to the physics layer: the engine world behind Physics2D and the bindings that tie
// colliders and rigid bodies to engine bodies and fixtures. Engine types are only declared here.
//
// Invariant: a binding (and so an engine fixture or body) exists exactly while its component is
// enabled on an active object. Components remove theirs in OnDisable, before they can go away,
// so the engine never holds a pointer to a destroyed component.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/physics/collider_shape2d.h"
#include "platform/physics/contact_recorder2d.h"
#include "platform/physics/layers2d.h"
#include "platform/physics/physics_material2d.h"
#include "platform/physics/physics_settings2d.h"
#include "platform/physics/raycast_hit2d.h"
#include "platform/physics/rigidbody2d.h"

class b2Body;
class b2Fixture;
class b2World;

namespace qv {

class Collider2D;
class ContactBridge2D;
class GameObject;

// The pose last exchanged between an object and its engine body.
struct Pose2D {
    Vector2 position{};
    float rotation = 0.0f;  // degrees
    bool operator==(const Pose2D&) const = default;
};

struct BodyBinding {
    Rigidbody2D* rigidbody = nullptr;
    b2Body* body = nullptr;
    Pose2D pose;
    // Settings as applied to the engine body.
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    bool freezeRotation = false;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool massDirty = true;
    std::size_t index = 0;
};

struct ColliderBinding {
    Collider2D* collider = nullptr;
    std::uint64_t id = 0;
    b2Body* ownBody = nullptr;         // static body of a collider without a rigid body
    BodyBinding* carrier = nullptr;    // the rigid body holding the fixtures, when there is one
    std::vector<b2Fixture*> fixtures;  // several for an edge polyline
    bool built = false;
    std::uint64_t carrierGeneration = 0;
    const GameObject* parent = nullptr;  // the object's parent when the carrier was chosen
    // As applied to the engine.
    ColliderShape2D shape;
    bool trigger = false;
    PhysicsMaterial2D material;
    Pose2D pose;
    std::size_t index = 0;
};

class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(const Physics2DSettings& settings);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    void Configure(const Physics2DSettings& settings);

    // --- membership (called from the components' OnEnable/OnDisable) ---
    // Grows with every collider or body that joins or leaves the world.
    std::uint64_t MembershipGeneration() const { return membership_; }
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    // Forgets every component (the world goes away before them).
    void DetachAll();

    // --- simulation ---
    void SyncTransforms();
    void Simulate(float step);
    void WriteBack();
    bool IsSimulating() const;
    ContactRecorder2D& Contacts() { return contacts_; }

    // --- bodies ---
    Vector2 Velocity(const BodyBinding& b) const;
    void SetVelocity(BodyBinding& b, Vector2 v);
    float AngularVelocity(const BodyBinding& b) const;
    void SetAngularVelocity(BodyBinding& b, float degreesPerSecond);
    void AddForce(BodyBinding& b, Vector2 force, ForceMode2D mode);
    Vector2 Position(const BodyBinding& b) const;
    bool TestPoint(const ColliderBinding& c, Vector2 point) const;

    // --- queries (callers sync first) ---
    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                                      bool firstOnly) const;
    // The nearest hit only, allocating nothing (aiming casts dozens of rays a frame).
    RaycastHit2D RaycastFirst(Vector2 origin, Vector2 direction, float distance, LayerMask mask) const;
    std::vector<Collider2D*> OverlapPoint(Vector2 point, LayerMask mask) const;
    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, LayerMask mask) const;

private:
    void SyncBody(BodyBinding& b);
    void SyncCollider(ColliderBinding& c);
    void ResolveCarrier(ColliderBinding& c);
    void ApplyGeometry(ColliderBinding& c);
    BodyBinding* CarrierFor(const Collider2D& collider) const;
    void PlaceOnCarrier(ColliderBinding& c, BodyBinding* carrier);
    void BuildFixtures(ColliderBinding& c);
    void DestroyFixtures(ColliderBinding& c);
    void ApplyMass(BodyBinding& b);
    bool Accepts(const Collider2D& collider, bool trigger, LayerMask mask) const;
    void UpdateKinematicContacts();
    void EndKinematicContactsOf(const ColliderBinding& c);
    void SortFrontToBack(std::vector<Collider2D*>& colliders) const;
    // Casts into the kept hit list of this file, nearest first; returns how many were found.
    std::size_t CastRay(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                        bool firstOnly) const;
    void OverlapPointInto(Vector2 point, LayerMask mask, std::vector<Collider2D*>& out) const;

    Physics2DSettings settings_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactBridge2D> bridge_;
    ContactRecorder2D contacts_;
    std::vector<std::unique_ptr<ColliderBinding>> colliders_;
    std::uint64_t membership_ = 0;
    std::vector<std::unique_ptr<BodyBinding>> bodies_;
    // Trigger overlaps of kinematic bodies with other non-dynamic colliders, which the engine does
    // not report itself; keyed by the pair's collider ids (smaller first).
    std::map<std::pair<std::uint64_t, std::uint64_t>, ContactEvent2D> kinematicPairs_;
    std::uint64_t nextColliderId_ = 1;
    // Kept between calls so that checking a collider's shape allocates nothing.
    ColliderShape2D shapeScratch_;
    std::uint64_t carrierGeneration_ = 1;
};

}  // namespace qv
