/*
 * Builds a shot path leg by leg: each SurfRaysBundle after the first starts from the end centre
 * and mirrored direction of the one before. The chain stops when the caller's test accepts a hit
 * object, a leg hits nothing or the bounces run out. Only an accepted hit sets lastRayIndex, and
 * the caching methods and GetlastRays depend on it, with -1 meaning no selection. The buffers are
 * sized in the constructor and reused, so entries past the last leg can still hold older results.
 */
#include "shooting/trajectory/multi_ray_selector.h"

#include <cmath>

#include "platform/physics2d.h"
#include "platform/runtime.h"

namespace qv {

namespace {

// Raises a too small value instead of failing, so the buffer sizes computed from it stay positive:
// a raysCount of 0 is logged and becomes 1.
int AtLeast(int value, int minimum, const char* what) {
    if (value >= minimum) return value;
    Log::Error("MultiRaySelector: ", what, " must be at least ", minimum, ", got ", value, "; using ",
               minimum);
    return minimum;
}

}  // namespace

// fullRaysCount reads the already corrected raysCount, which works because raysCount is declared
// first. For example, raysCount 3 gives 7 rays, and nReflections 2 gives 3 legs, 3 lengths and 4
// points.
MultiRaySelectorBase::MultiRaySelectorBase(bool showDebugLines_, int raysCount_, int nReflections_)
    : raysCount(AtLeast(raysCount_, 1, "raysCount")),
      fullRaysCount(2 * raysCount + 1),
      nReflections(AtLeast(nReflections_, 0, "nReflections")),
      showDebugLines(showDebugLines_) {
    const auto legs = static_cast<std::size_t>(nReflections + 1);
    surfRayBundles_.resize(legs);
    rayStartOffsets.resize(static_cast<std::size_t>(fullRaysCount));
    shootLinePoints.resize(legs + 1);
    shootLineLengths.resize(legs);
}

void MultiRaySelectorBase::BuildRayStartOffsets(float r) {
    // The front point, the left front quarter spaced evenly in x, the left side point, then the
    // same mirrored on the right: all rays start on the front half of the swept circle.
    const auto n = static_cast<std::size_t>(raysCount);
    rayStartOffsets[0] = {0.0f, r};
    rayStartOffsets[n] = {r, 0.0f};
    rayStartOffsets[2 * n] = {-r, 0.0f};
    for (std::size_t i = 1; i < n; ++i) {
        // With r = 1 and raysCount = 2, i = 1 gives x = 0.5 and y = 0.866, stored at index 1 and
        // mirrored at index 3; indices 0, 2 and 4 are the front and side points.
        const float x = (r / static_cast<float>(raysCount)) * static_cast<float>(i);
        const float y = std::sqrt(r * r - x * x);
        rayStartOffsets[i] = {x, y};
        rayStartOffsets[n + i] = {-x, y};
    }
}

void MultiRaySelectorBase::CastTrajectory(const GameObject& shootBubble, Vector2 wTouchPosition,
                                          float lastRayLength, bool completeShootLine, float scale,
                                          const LegTest& found) {
    // Cleared before anything can return early, so a failed cast cannot leave the previous
    // selection in force.
    lastRayIndex = -1;
    const auto* circle = shootBubble.GetComponent<CircleCollider2D>();
    if (!circle) {
        Log::Error("MultiRaySelector: shot bubble '", shootBubble.Name(), "' has no circle collider");
        return;
    }
    const float r = circle->Radius() * shootBubble.LossyScale().x * scale;
    // Stored before the legs are cast, because CachePathToFreeTarget starts the flight here even
    // when no target is found.
    shootLinePoints[0] = shootBubble.Position().XY();
    if (r != bubbleRadius) {
        bubbleRadius = r;
        BuildRayStartOffsets(r);
    }

    Physics2D& physics = shootBubble.GetRuntime().Physics();
    centerPoint = shootLinePoints[0];
    reflectDirection = wTouchPosition - centerPoint;
    for (int i = 0; i <= nReflections; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (i > 0) {
            const SurfRaysBundle& previous = surfRayBundles_[slot - 1];
            centerPoint = previous.EndCenterPoint();
            reflectDirection = previous.ReflectedDir();
        }
        surfRayBundles_[slot].Cast(centerPoint, reflectDirection, rayStartOffsets, showDebugLines, physics);
        const SurfRaysBundle& leg = surfRayBundles_[slot];
        GameObject* hitObject = leg.Target();
        // A leg that hits nothing ends the path without a target.
        if (!hitObject) return;
        // A rejected object acts as a wall: the loop goes on and the next leg leaves along this
        // one's mirrored direction.
        if (found(*hitObject)) {
            lastRayIndex = i;
            hitPoint = leg.Hit().point;
            CacheVertexAndLengts(completeShootLine, lastRayLength);
            if (showDebugLines) Log::Debug(i, ") ", hitObject->Name());
            return;
        }
    }
}

// The pointer refers to a bundle that the next selection casts again in place, so its contents
// change then.
const SurfRaysBundle* MultiRaySelectorBase::GetlastRays() const {
    if (lastRayIndex < 0 || lastRayIndex >= static_cast<int>(surfRayBundles_.size())) return nullptr;
    return &surfRayBundles_[static_cast<std::size_t>(lastRayIndex)];
}

// Needs lastRayIndex and the bundles of the same selection. With two legs of 3 and 4 units,
// lastRayLength 0.5 and completeShootLine false, the lengths become 3 and 5, and rayLength is 5.
void MultiRaySelectorBase::CacheVertexAndLengts(bool completeShootLine, float lastRayLength) {
    rayLength = 0.0f;
    if (lastRayIndex < 0) return;
    const auto n = static_cast<std::size_t>(lastRayIndex);
    if (n == 0) {
        // A direct hit is always drawn to its end.
        shootLinePoints[1] = surfRayBundles_[0].EndCenterPoint();
    } else {
        for (std::size_t i = 0; i < n; ++i) shootLinePoints[i + 1] = surfRayBundles_[i].EndCenterPoint();
        const Vector2 a = surfRayBundles_[n - 1].EndCenterPoint();
        const Vector2 b = surfRayBundles_[n].EndCenterPoint();
        shootLinePoints[n + 1] = completeShootLine ? b : a + (b - a) * lastRayLength;
    }
    for (std::size_t k = 0; k <= n; ++k) {
        rayLength += (shootLinePoints[k + 1] - shootLinePoints[k]).Magnitude();
        shootLineLengths[k] = rayLength;
    }
}

void MultiRaySelectorBase::CachePathToFreeTarget(Vector2 lastTarget) {
    if (lastRayIndex < 0)
        Log::Warn(
            "MultiRaySelector: no path selected; the flight goes straight from the bubble to the target");
    // Only the start of the selected leg is taken over, never its end, so a shortened aiming line
    // does not affect the flight. With n = 1 the result is bubble, bounce, target, with two
    // lengths; with n = 0 it is bubble, target, with one.
    const auto n = static_cast<std::size_t>(lastRayIndex < 0 ? 0 : lastRayIndex);
    shootLinePointsFT.assign(shootLinePoints.begin(),
                             shootLinePoints.begin() + static_cast<std::ptrdiff_t>(n + 1));
    shootLinePointsFT.push_back(lastTarget);
    shootLineLengthsFT.assign(shootLineLengths.begin(),
                              shootLineLengths.begin() + static_cast<std::ptrdiff_t>(n));
    const float before = n >= 1 ? shootLineLengthsFT[n - 1] : 0.0f;
    shootLineLengthsFT.push_back(before + (shootLinePointsFT[n] - lastTarget).Magnitude());
}

}  // namespace qv
