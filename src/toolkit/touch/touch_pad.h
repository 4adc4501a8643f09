#pragma once
// The play field's touch surface. It follows one pointer (the one that went down first), turns
// its screen position into a world position, finds the colliders there and sends each
// TouchPadMessageTarget on them the matching message; screen-level events follow. The board polls
// IsTouched to aim and fire; the launcher reads GetWorldTouchPos.
//
// Pointer events reach the pad through its handlers. By default the pad feeds them itself from the
// runtime's Input every frame (finger 0 is the mouse or first touch, extra touches are fingers
// 1, 2, ...), leaving out presses that the user interface takes (see TouchManager).

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "toolkit/touch/touch_pad_event_args.h"

namespace qv {

class Camera;
class Collider2D;
class TouchPadMessageTarget;

// What the pad needs of a platform pointer event.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left
};

class TouchPad final : public Component {
public:
    // The pad of the running scene: the first one made; later ones destroy their own object.
    static TouchPad* Instance();

    // Raised after the per-target messages.
    Event<const TouchPadEventArgs&> ScreenDragEvent;
    Event<const TouchPadEventArgs&> ScreenPointerDownEvent;
    Event<const TouchPadEventArgs&> ScreenPointerUpEvent;

    // Only the front-most collider at the point is a target.
    bool onlyTopCollider = true;
    bool dlog = false;
    // Feed the handlers from the runtime's Input each frame; off when a user-interface event
    // system calls the handlers instead.
    bool readInput = true;

    // While inactive the pad still tracks IsTouched but sends nothing and raises nothing.
    void SetTouchActivity(bool activity) { isActive = activity; }
    bool IsTouched() const { return isTouched; }
    bool IsActive() const { return isActive; }
    Vector2 ScreenTouchPos() const { return screenTouchPos; }
    Vector2 ScreenDragDirection() const { return screenTouchPos - oldPosition; }
    // The touch position through the main camera; (0, 0, 0) without one.
    Vector3 GetWorldTouchPos() const;
    Vector3 WorldTouchPos() const { return GetWorldTouchPos(); }
    static Camera* CameraMain();
    // The arguments of the current (or last) touch.
    const TouchPadEventArgs& CurrentArgs() const { return tpea; }

    // --- pointer handlers (touch_pad.cpp) ---
    void OnPointerDown(const PointerEventData& eventData);
    void OnBeginDrag(const PointerEventData& eventData);
    void OnDrag(const PointerEventData& eventData);
    void OnPointerUp(const PointerEventData& eventData);
    // As a release, without the screen release event.
    void OnPointerExit(const PointerEventData& eventData);
    void OnDrop(const PointerEventData& eventData);

protected:
    void Awake() override;
    void Update() override;

private:
    using Message = void (TouchPadMessageTarget::*)(const TouchPadEventArgs&);
    using HitList = std::vector<Ref<Collider2D>>;

    void SetTouch(Vector2 position, Vector2 delta, TouchPhase phase);
    void Release(const PointerEventData& eventData, bool raiseScreenUp);
    void Send(const Ref<Collider2D>& collider, Message message);
    static bool Contains(const HitList& list, const Ref<Collider2D>& collider);

    // --- feeding from Input (touch_pad_input.cpp) ---
    struct FingerState {
        int id = 0;
        Vector2 position;
        bool followed = false;  // false: the user interface took this press
    };
    void ReadInput();
    void ReadMainPointer();
    void ReadExtraTouches();

    bool duplicate = false;
    bool isTouched = false;
    bool isActive = true;
    Vector2 screenTouchPos;
    HitList hitList;
    HitList newHitList;
    TouchPadEventArgs tpea;
    int pointerID = 0;
    Vector2 oldPosition;

    // Input feeding: the main pointer's press and whether it has started dragging; the extra
    // fingers down at the last frame. A press the user interface took is not followed.
    bool mainPressed = false;
    bool mainDragging = false;
    Vector2 mainLastPos;
    std::vector<FingerState> extraDown;
};

}  // namespace qv
