#pragma once
// The runtime's 2D physics: colliders and rigid bodies on scene objects, a fixed-step simulation
// run in the frame order after Start and before Update, contact notifications delivered after the
// step, and ray casts and overlap queries. Queries see the objects where they are now, even if
// they moved since the last step.
//
// Game code includes this header only; the physics engine behind it stays out of sight.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_listener2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/layers2d.h"
#include "platform/physics/physics_material2d.h"
#include "platform/physics/physics_settings2d.h"
#include "platform/physics/raycast_hit2d.h"
#include "platform/physics/rigidbody2d.h"

namespace qv {

class Runtime;
class PhysicsWorld2D;
struct ContactEvent2D;

class Physics2D {
public:
    // A ray "without limit" (clipped to Settings().maxRayDistance).
    static constexpr float kUnlimited = -1.0f;

    explicit Physics2D(Runtime& rt, Physics2DSettings settings = {});
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // --- settings ---
    const Physics2DSettings& Settings() const { return settings_; }
    // Rejects (with one error line) a non-positive step or step count, keeping the old settings.
    bool SetSettings(const Physics2DSettings& settings);
    Vector2 Gravity() const { return settings_.gravity; }
    void SetGravity(Vector2 gravity);

    // --- simulation ---
    // Advances by dt seconds of game time in fixed steps, then delivers the contacts.
    void Step(float dt);
    // Pushes moved, added and changed colliders into the simulation now. Queries do it themselves
    // when a transform or the world's members changed, and once a frame for plain field changes.
    void SyncTransforms();
    // Fixed steps simulated so far.
    std::uint64_t StepCount() const { return stepCount_; }
    // True only while the engine integrates; no game code runs then.
    bool IsSimulating() const;

    // --- ray casts (never see kIgnoreRaycastLayer) ---
    // First collider along the ray, or an empty hit. A zero direction hits nothing.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                         LayerMask layerMask = kDefaultRaycastLayers);
    // Every collider along the ray once, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                         LayerMask layerMask = kDefaultRaycastLayers);

    // --- overlap queries, front-most (smallest z) first ---
    Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = kDefaultRaycastLayers);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask layerMask = kDefaultRaycastLayers);
    Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask layerMask = kDefaultRaycastLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                              LayerMask layerMask = kDefaultRaycastLayers);

    // The simulation behind the components (used by colliders and bodies).
    PhysicsWorld2D& World() { return *world_; }

private:
    // Queries sync the world only when something may have moved since the last sync: a transform,
    // an activity, a member of the world, or a new frame (component fields are plain and read then).
    void SyncForQuery();
    void DeliverContacts();
    void Deliver(const ContactEvent2D& e, bool fromA);
    static void Notify(ContactListener2D& listener, const ContactEvent2D& e, Collider2D* own,
                       Collider2D* other, bool fromA);

    Physics2DSettings settings_;
    std::unique_ptr<PhysicsWorld2D> world_;
    Runtime& runtime_;
    std::uint64_t syncedTransforms_ = ~0ull;
    std::uint64_t syncedMembers_ = ~0ull;
    std::int64_t syncedFrame_ = -1;
    double accumulator_ = 0.0;
    std::uint64_t stepCount_ = 0;
};

}  // namespace qv
