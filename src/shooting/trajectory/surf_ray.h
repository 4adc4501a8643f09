#pragma once
// One ray of a swept-bubble bundle: where it started, which way it went and what it hit first.

#include <limits>

#include "platform/math.h"
#include "platform/physics2d.h"

namespace qv {

struct Ray2D {
    Vector2 origin;
    Vector2 direction;  // unit length (zero for a zero direction)
};

class SurfRay {
public:
    // The distance reported by a ray that hit nothing.
    static constexpr float kNoHitMagnitude = std::numeric_limits<float>::max();

    SurfRay() = default;
    // Casts on the physics of the current runtime.
    SurfRay(Vector2 dir, Vector2 startPoint);
    // Casts without length limit on the default layers, so ignore-raycast objects (falling
    // bubbles) are not seen.
    SurfRay(Vector2 dir, Vector2 startPoint, Physics2D& physics);

    const RaycastHit2D& hit() const { return hit_; }
    const Ray2D& ray() const { return ray_; }
    // From the start point to the hit point; kNoHitMagnitude when nothing was hit.
    float RayHitMagnitude() const { return rayHitMagnitude; }

private:
    RaycastHit2D hit_;
    Ray2D ray_;
    float rayHitMagnitude = kNoHitMagnitude;
};

}  // namespace qv
