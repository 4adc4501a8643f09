#pragma once
// A rigid body for the colliders on its object and its children. Dynamic bodies fall and bounce and write
// their position (and rotation unless frozen) back to the object after each step; kinematic bodies move only
// by their velocity; static ones stay put. Moving the object's transform by hand teleports the body. Settings
// are plain fields, picked up before the next step.

#include <memory>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/physics_material2d.h"

namespace qv {

class Physics2D;
struct BodyBinding;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    bool freezeRotation = false;
    // Linear and angular damping.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Material of the object's colliders that have none of their own.
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial;

    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force acts over the next step; an impulse changes the velocity at once (by impulse / mass).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(Vector2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    // The body's position as the simulation has it.
    Vector2 Position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void Unbind();

    Physics2D* physics_ = nullptr;
    BodyBinding* binding_ = nullptr;
    // Kept while the body is out of the world, applied when it enters.
    Vector2 pendingVelocity_{};
    float pendingAngularVelocity_ = 0.0f;
};

}  // namespace qv
