/*
 * Routes each velocity, force and position call to the physics world while the component has a
 * binding, and to local state while it has none. OnEnable stores the runtime's physics and joins
 * the world; OnDisable leaves it. Velocities set in between are held in the pending fields, and
 * the position then comes from the object's transform.
 */
#include "platform/physics/rigidbody2d.h"

#include "platform/physics/physics_world2d.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"

namespace qv {

Rigidbody2D::~Rigidbody2D() {
    if (physics_ && binding_) physics_->World().Remove(*this);
}

void Rigidbody2D::OnEnable() {
    physics_ = &GetRuntime().Physics();
    physics_->World().Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->World().Remove(*this);
}

// Both pointers are cleared together, because the accessors test only binding_ before following
// physics_.
void Rigidbody2D::Unbind() {
    binding_ = nullptr;
    physics_ = nullptr;
}

Vector2 Rigidbody2D::Velocity() const {
    return binding_ ? physics_->World().Velocity(*binding_) : pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (binding_) {
        physics_->World().SetVelocity(*binding_, velocity);
    } else {
        pendingVelocity_ = velocity;
    }
}

float Rigidbody2D::AngularVelocity() const {
    return binding_ ? physics_->World().AngularVelocity(*binding_) : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (binding_) {
        physics_->World().SetAngularVelocity(*binding_, degreesPerSecond);
    } else {
        pendingAngularVelocity_ = degreesPerSecond;
    }
}

// Without a binding, an impulse of (6, 0) on a dynamic body of mass 2 adds (3, 0) to the pending
// velocity; the mass must be positive for the division.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (binding_) {
        physics_->World().AddForce(*binding_, force, mode);
    } else if (mode == ForceMode2D::Impulse && bodyType == RigidbodyType2D::Dynamic && mass > 0.0f) {
        // Out of the world a continuous force has nothing to act on, but an impulse is a velocity change.
        pendingVelocity_ += force / mass;
    }
}

Vector2 Rigidbody2D::Position() const {
    return binding_ ? physics_->World().Position(*binding_) : gameObject().Position().XY();
}

}  // namespace qv
