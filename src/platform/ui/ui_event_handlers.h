#pragma once
// Pointer events of the user interface. A component receives an event by deriving from its handler
// interface; the event system hands each event to the first such component on the element under
// the pointer or on its parents (so a press on a button's caption reaches the button).

#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;

struct UIPointerEventData {
    int pointerId = 0;
    Vector2 position;          // screen pixels, origin bottom-left
    Vector2 delta;             // since the last event of this press
    Vector2 pressPosition;     // where the press started
    float scrollDelta = 0.0f;  // wheel steps, positive away from the user
    bool dragging = false;
    // The element under the pointer now, and the one that took the press.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPress;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(UIPointerEventData& data) = 0;
};

// Sent to the element that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(UIPointerEventData& data) = 0;
};

// Sent only when the press is released over the same element and no drag took it over.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(UIPointerEventData& data) = 0;
};

// At the press, to the element that would be dragged (a scroll view stops gliding here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(UIPointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(UIPointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(UIPointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(UIPointerEventData& data) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(UIPointerEventData& data) = 0;
};

}  // namespace qv
