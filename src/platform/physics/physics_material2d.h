#pragma once
// Surface of a collider: how much of the speed survives an impact and how much it grips.
// Shared between many colliders (every falling bubble uses the same one).

namespace qv {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;

    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace qv
