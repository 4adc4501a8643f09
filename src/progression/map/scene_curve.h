#pragma once
// A path through handle points (in the local space of a reference element), followed by distance:
// uniform Catmull-Rom between the handles, its length measured along the straight segments between
// them. A closed path joins the last handle back to the first; an open one (the map's winding
// road) ends at its last handle.

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "toolkit/tween/ease_anim.h"

namespace qv {

class GameObject;

class SceneCurve final : public Component {
public:
    std::vector<Vector2> handles;
    bool closed = true;

    float Length() const;
    // The point at distance d along the path, in the reference's local space.
    Vector2 GetPosition(float d) const;
    // count points spaced evenly by distance: a closed path from distance 0 round to the start, an
    // open one with half a step before the first point and after the last, so that open paths laid
    // end to end keep the same spacing across the joint.
    std::vector<Vector2> GetEvenPositions(int count) const;
    // Moves the object along the path (placed through the reference's transform) from distance 0
    // to Length over time seconds; the tween belongs to the object.
    void MoveAlongPath(GameObject& object, GameObject& reference, float time, float delay, EaseAnim ease,
                       std::function<void()> completeCallBack);
};

}  // namespace qv
