/*
 * Casts one parallel ray per start offset and lets the shortest hit decide the whole leg: its
 * length, target, stopping point and mirrored direction. The constructors that take arguments
 * delegate to Cast, so a fresh bundle and a reused one behave alike. The ray accessors go through
 * RayAt, which also covers an empty bundle.
 */
#include "shooting/trajectory/surf_rays_bundle.h"

#include "platform/physics/collider2d.h"
#include "platform/runtime.h"
#include "toolkit/geometry/line_segment.h"

namespace qv {

namespace {

// Stops the centre just short of the touch point.
constexpr float kStopShortFactor = 0.999f;

}  // namespace

SurfRaysBundle::SurfRaysBundle(Vector2 startCenterPoint, Vector2 direction,
                               const std::vector<Vector2>& rayStartOffsets, bool debug)
    : SurfRaysBundle(startCenterPoint, direction, rayStartOffsets, debug, Runtime::Current().Physics()) {}

SurfRaysBundle::SurfRaysBundle(Vector2 startCenterPoint, Vector2 direction,
                               const std::vector<Vector2>& rayStartOffsets, bool debug, Physics2D& physics) {
    Cast(startCenterPoint, direction, rayStartOffsets, debug, physics);
}

void SurfRaysBundle::Cast(Vector2 startCenterPoint, Vector2 direction,
                          const std::vector<Vector2>& rayStartOffsets, bool /*debug*/, Physics2D& physics) {
    // The vector is moved out before the reset and put back empty, so its capacity survives while
    // results of the earlier cast, SumLength included, return to their defaults.
    std::vector<SurfRay> rays = std::move(bundle);
    *this = SurfRaysBundle{};
    rays.clear();
    bundle = std::move(rays);
    directionOne = Geom2::Unit(direction);
    const Vector2 leftNormal{-directionOne.y, directionOne.x};
    bundle.reserve(rayStartOffsets.size());
    for (Vector2 o : rayStartOffsets) {
        // Travelling along (0, 1), leftNormal is (-1, 0), so an offset of (r, 0) starts r to the
        // left of the centre.
        const Vector2 start = startCenterPoint + leftNormal * o.x + directionOne * o.y;
        bundle.emplace_back(direction, start, physics);
    }
    if (bundle.empty()) return;

    // Strictly shorter only: on a tie the ray earlier in the offset order (the front one) wins.
    shortestIndex = 0;
    length = bundle[0].RayHitMagnitude();
    for (std::size_t i = 1; i < bundle.size(); ++i) {
        // A miss holds the largest float, so a later hit also beats a first ray that hit nothing.
        if (bundle[i].hit() && bundle[i].RayHitMagnitude() < bundle[shortestIndex].RayHitMagnitude())
            shortestIndex = i;
    }

    const SurfRay& shortest = bundle[shortestIndex];
    if (!shortest.hit()) return;
    length = shortest.RayHitMagnitude();
    target = &shortest.hit().collider->gameObject();
    // The rays run parallel to the travel, so the shortest ray's length is also the centre's
    // advance: a length of 10 moves it 9.99.
    endCenterPoint = startCenterPoint + directionOne * length * kStopShortFactor;
    const Vector2 r = shortest.ray().direction;
    const Vector2 nrm = shortest.hit().normal;
    // Direction (0.6, 0.8) against normal (-1, 0) has dot product -0.6 and leaves as (-0.6, 0.8).
    reflectedDir = r - nrm * (2.0f * Vector2::Dot(r, nrm));
}

const SurfRay& SurfRaysBundle::RayAt(std::size_t i) const {
    // Static, so the returned reference stays valid after the call.
    static const SurfRay kNone;
    return i < bundle.size() ? bundle[i] : kNone;
}

const SurfRay& SurfRaysBundle::shortestRay() const {
    return RayAt(shortestIndex);
}

const SurfRay& SurfRaysBundle::LeftRay() const {
    return RayAt(0);
}

const SurfRay& SurfRaysBundle::RightRay() const {
    return RayAt(bundle.empty() ? 0 : bundle.size() - 1);
}

const SurfRay& SurfRaysBundle::MiddleRay() const {
    const std::size_t n = bundle.size();
    return RayAt(n == 0 ? 0 : (n - 1) / 2);
}

}  // namespace qv
