#pragma once
// Turns a finger position into the path of a shot: chains up to nReflections + 1 swept-bubble
// legs (the first aimed from the bubble at the touch point, each next one reflected where the
// previous stopped) until a leg touches an object carrying a T (a bubble in the grid) or a ceiling
// cell. Keeps the vertices and cumulative lengths of the result for the aiming line and the flight.
//
// The ceiling cell type is a parameter of SelectTarget, deduced from its out argument, so this
// header stays free of the grid: the launcher calls it with a GridCell*.

#include <functional>
#include <vector>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/math.h"
#include "shooting/trajectory/surf_rays_bundle.h"

namespace qv {

// The part of the selector that does not depend on the target type.
class MultiRaySelectorBase {
public:
    // raysCount is the number of rays per side of the bubble (at least 1), nReflections the most
    // bounces a path may make (at least 0); out-of-range values are raised with an error line.
    MultiRaySelectorBase(bool showDebugLines, int raysCount, int nReflections);

    // The leg that touched the target, or none when the last selection found nothing.
    const SurfRaysBundle* GetlastRays() const;
    // Fills ShootLinePoints, ShootLineLengths and RayLength from the legs of the last selection:
    // a direct hit is drawn whole; after a bounce only lastRayLength of the last leg (unclamped)
    // unless completeShootLine is set.
    void CacheVertexAndLengts(bool completeShootLine, float lastRayLength);
    // The flight path to the landing cell: the earlier legs in full, then straight from the start
    // of the last leg to lastTarget. Without a selection it is the straight line from the bubble.
    void CachePathToFreeTarget(Vector2 lastTarget);

    const std::vector<SurfRaysBundle>& surfRayBundles() const { return surfRayBundles_; }
    int LastRayIndex() const { return lastRayIndex; }
    // [0] = bubble centre, [k + 1] = end of leg k; valid up to LastRayIndex + 1.
    const std::vector<Vector2>& ShootLinePoints() const { return shootLinePoints; }
    // Cumulative length at the end of each leg; valid up to LastRayIndex.
    const std::vector<float>& ShootLineLengths() const { return shootLineLengths; }
    float RayLength() const { return rayLength; }
    Vector2 HitPoint() const { return hitPoint; }
    const std::vector<Vector2>& ShootLinePointsFT() const { return shootLinePointsFT; }
    const std::vector<float>& ShootLineLengthsFT() const { return shootLineLengthsFT; }

    const std::vector<Vector2>& RayStartOffsets() const { return rayStartOffsets; }
    float BubbleRadius() const { return bubbleRadius; }
    int RaysCount() const { return raysCount; }
    int FullRaysCount() const { return fullRaysCount; }
    int NReflections() const { return nReflections; }
    bool ShowDebugLines() const { return showDebugLines; }

protected:
    // Asked about the object each leg hits; true ends the path at that leg.
    using LegTest = std::function<bool(GameObject& hitObject)>;

    // Casts the legs of one selection; the bubble needs a circle collider (without one nothing
    // is selected and an error line names the bubble).
    void CastTrajectory(const GameObject& shootBubble, Vector2 wTouchPosition, float lastRayLength,
                        bool completeShootLine, float scale, const LegTest& found);

private:
    void BuildRayStartOffsets(float r);

    std::vector<SurfRaysBundle> surfRayBundles_;
    std::vector<Vector2> rayStartOffsets;
    float bubbleRadius = 0.0f;
    int raysCount;
    int fullRaysCount;
    int nReflections;
    Vector2 centerPoint;
    Vector2 reflectDirection;
    int lastRayIndex = -1;
    bool showDebugLines;
    std::vector<Vector2> shootLinePoints;
    std::vector<float> shootLineLengths;
    float rayLength = 0.0f;
    Vector2 hitPoint;
    std::vector<Vector2> shootLinePointsFT;
    std::vector<float> shootLineLengthsFT;
};

template <class T>
class MultiRaySelector final : public MultiRaySelectorBase {
public:
    using MultiRaySelectorBase::MultiRaySelectorBase;

    // The T touched by the path, or none. topGridCell is the ceiling cell (a TCell on the hit
    // object) when the path ends there instead; walls and anything else reflect the path.
    template <class TCell>
    T* SelectTarget(const GameObject& shootBubble, Vector2 wTouchPosition, float lastRayLength,
                    bool completeShootLine, float scale, TCell*& topGridCell) {
        target.Reset();
        topGridCell = nullptr;
        CastTrajectory(shootBubble, wTouchPosition, lastRayLength, completeShootLine, scale,
                       [this, &topGridCell](GameObject& hitObject) {
                           if (T* t = hitObject.GetComponent<T>()) {
                               target = t;
                               return true;
                           }
                           topGridCell = hitObject.GetComponent<TCell>();
                           return topGridCell != nullptr;
                       });
        if (ShowDebugLines())
            Log::Debug("target: ", target ? target->gameObject().Name() : std::string("null"));
        return target.Get();
    }

    template <class TCell>
    T* SelectTarget(const Component& shootBubble, Vector2 wTouchPosition, float lastRayLength,
                    bool completeShootLine, float scale, TCell*& topGridCell) {
        return SelectTarget(shootBubble.gameObject(), wTouchPosition, lastRayLength, completeShootLine, scale,
                            topGridCell);
    }

    T* Target() const { return target.Get(); }

private:
    Ref<T> target;
};

}  // namespace qv
