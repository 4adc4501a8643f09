/*
 * Casts once, on construction, and measures the distance from start to hit point itself; a miss
 * leaves the kNoHitMagnitude default in place.
 */
#include "shooting/trajectory/surf_ray.h"

#include "platform/runtime.h"
#include "toolkit/geometry/line_segment.h"

namespace qv {

SurfRay::SurfRay(Vector2 dir, Vector2 startPoint) : SurfRay(dir, startPoint, Runtime::Current().Physics()) {}

SurfRay::SurfRay(Vector2 dir, Vector2 startPoint, Physics2D& physics)
    : hit_(physics.Raycast(startPoint, dir, Physics2D::kUnlimited, kDefaultRaycastLayers)),
      ray_{startPoint, Geom2::Unit(dir)} {
    if (hit_) rayHitMagnitude = (hit_.point - startPoint).Magnitude();
}

}  // namespace qv
