#pragma once
// Contact notifications. A component that also derives from ContactListener2D receives the
// contacts of every collider on its object. They are delivered after the physics step, never
// from inside it, so a handler may move, disable or destroy anything.

#include "platform/math.h"

namespace qv {

class Collider2D;

// A contact between two solid colliders, seen from one side.
struct Collision2D {
    Collider2D* own = nullptr;    // the collider on the listener's object
    Collider2D* other = nullptr;  // the collider it touched
    Vector2 point{};
    // Points from the other collider towards the own one.
    Vector2 normal{};
    // Velocity of the other collider relative to the own one when the contact began.
    Vector2 relativeVelocity{};
};

class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;

    // One of the two colliders is a trigger.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // Both colliders are solid.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace qv
