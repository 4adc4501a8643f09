#pragma once
// The message every touch handler receives: where the finger is (screen and world), how it moved,
// which colliders are under it and which target was pressed first. The pad makes a new one at
// each press and updates it in place until release.

#include <vector>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class Collider2D;
class Physics2D;
class GameObject;
class TouchPadMessageTarget;

class TouchPadEventArgs {
public:
    // The first target found under the finger at the press.
    Ref<TouchPadMessageTarget> firstSelected;
    // Colliders under the finger at the current event, front-most first.
    std::vector<Ref<Collider2D>> hits;
    // Screen movement since the previous event.
    Vector2 touchDeltaPosRaw;
    // Movement at the last drag event, and its dominant axis.
    Vector2 lastDragDir;
    Vector2 priorityAxe;
    Vector3 wPos;
    Vector2 touchPos;

    Vector2 DragDirection() const { return touchDeltaPosRaw; }
    Vector2 LastDragDirection() const { return lastDragDir; }
    Vector2 PriorAxe() const { return priorityAxe; }
    Vector3 WorldPos() const { return wPos; }

    // Resolves the point: world position through the main camera and the colliders there. With
    // onlyTopCollider only the front-most collider counts, and colliders lying behind a
    // user-interface element that covers the point are left out.
    // Queries the physics of the current runtime; the overload names the physics to ask.
    void SetTouch(Vector2 position, Vector2 deltaPosition, TouchPhase phase, bool onlyTopCollider);
    void SetTouch(Vector2 position, Vector2 deltaPosition, TouchPhase phase, bool onlyTopCollider,
                  Physics2D& physics);

    // The drag icon of the first target, or none.
    GameObject* GetIconDrag() const;
    // (1, 0) when the movement is mostly horizontal, else (0, 1).
    static Vector2 GetPriorityOneDirAbs(Vector2 dir);
};

}  // namespace qv
