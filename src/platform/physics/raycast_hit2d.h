#pragma once
// Result of a ray cast: the collider struck, where, the surface normal there and how far along
// the ray. Holds the collider weakly, so a hit kept past the collider's destruction reads as none.

#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class Collider2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.0f;
    // Distance as a fraction of the ray's length.
    float fraction = 0.0f;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace qv
