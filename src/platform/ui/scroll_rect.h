#pragma once
// A scroll view: content larger than its viewport, dragged by the pointer, gliding on after release
// (inertia) and pulled back inside its bounds (elastic) or never let out of them (clamped).
// Normalized positions run 0..1: vertical 0 shows the content's bottom, 1 its top.
//
// The content's parent is the viewport (the scroll view itself unless set); put a RectMask on the
// viewport so rows outside it are neither drawn nor pressed.

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_event_handlers.h"

namespace qv {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the elastic pull-back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 40.0f;
    Event<Vector2> onValueChanged;

    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    Vector2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v) {
        SetHorizontalNormalizedPosition(v.x);
        SetVerticalNormalizedPosition(v.y);
    }

    // Moves the content by canvas units along its scrolling axis (positive: towards what lies
    // below), as the wheel does.
    void ScrollBy(float units);
    // Moves the content so that target (an element inside it) sits in the middle of the view, as
    // far as the content's edges allow.
    void CenterOn(RectTransform& target);

    void OnInitializePotentialDrag(UIPointerEventData& data) override;
    void OnBeginDrag(UIPointerEventData& data) override;
    void OnDrag(UIPointerEventData& data) override;
    void OnEndDrag(UIPointerEventData& data) override;
    void OnScroll(UIPointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    RectTransform* View() const;
    // Both rectangles in the viewport's local space; a content smaller than the view is padded to
    // the view's size around its pivot, so it rests at its pivot side.
    bool GetBounds(Bounds& out);
    // How far the content, moved by delta, would have to move back to lie inside the view.
    Vector2 CalculateOffset(const Bounds& b, Vector2 delta) const;
    void SetContentPosition(Vector2 anchored);
    void SetNormalized(float value, int axis);
    float GetNormalized(int axis);

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
};

}  // namespace qv
