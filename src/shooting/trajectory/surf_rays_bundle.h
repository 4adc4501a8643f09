#pragma once
// One straight leg of a shot: parallel rays from the front outline of the bubble. The shortest
// hit tells how far the bubble's centre can advance before its outline touches something, what it
// touches and which way it bounces off.

#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"
#include "shooting/trajectory/surf_ray.h"

namespace qv {

class SurfRaysBundle {
public:
    SurfRaysBundle() = default;
    // Offsets are relative to the centre: x sideways (positive to the left of travel), y forward.
    // The debug flag changes nothing; it is kept for the callers that pass it.
    SurfRaysBundle(Vector2 startCenterPoint, Vector2 direction, const std::vector<Vector2>& rayStartOffsets,
                   bool debug);
    SurfRaysBundle(Vector2 startCenterPoint, Vector2 direction, const std::vector<Vector2>& rayStartOffsets,
                   bool debug, Physics2D& physics);
    // Casts the bundle again in place, keeping its memory (every aiming frame casts every leg).
    void Cast(Vector2 startCenterPoint, Vector2 direction, const std::vector<Vector2>& rayStartOffsets,
              bool debug, Physics2D& physics);

    const std::vector<SurfRay>& Bundle() const { return bundle; }
    Vector2 DirectionOne() const { return directionOne; }
    // The ray with the shortest hit; the first ray when none hit (or an empty ray without rays).
    const SurfRay& shortestRay() const;
    float Length() const { return length; }
    const RaycastHit2D& Hit() const { return shortestRay().hit(); }
    // The object hit by the shortest ray, or none.
    GameObject* Target() const { return target.Get(); }
    // Where the centre stops: just short of the touch, so the next leg does not start inside.
    Vector2 EndCenterPoint() const { return endCenterPoint; }
    // The leg's direction mirrored on the hit surface; (0, 0) when nothing was hit.
    Vector2 ReflectedDir() const { return reflectedDir; }

    const SurfRay& LeftRay() const;
    const SurfRay& RightRay() const;
    const SurfRay& MiddleRay() const;

    // Spare value for callers; the bundle neither sets nor reads it.
    float SumLength = 0.0f;

private:
    const SurfRay& RayAt(std::size_t i) const;

    std::vector<SurfRay> bundle;
    Vector2 directionOne;
    std::size_t shortestIndex = 0;
    float length = SurfRay::kNoHitMagnitude;
    Ref<GameObject> target;
    Vector2 endCenterPoint;
    Vector2 reflectedDir;
};

}  // namespace qv
