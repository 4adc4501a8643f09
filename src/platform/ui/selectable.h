#pragma once
// The base of the controls that react to the pointer: the interactable flag and the colour tint
// of the target graphic for the normal, pressed and disabled looks. A control that is not
// interactable still covers what lies beneath it; it just does nothing.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/ui/ui_event_handlers.h"

namespace qv {

class RectTransform;
class UIGraphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    // Tinted by the control's state; the graphic on the control's own object unless set.
    Ref<UIGraphic> targetGraphic;
    ColorBlock colors;

    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    // Held down by the pointer, which is still over the control.
    bool IsPressed() const;
    RectTransform& rectTransform() const;
    // The tint the target graphic has now (the state's colour times the multiplier).
    Color CurrentTint() const;

    void OnPointerDown(UIPointerEventData& data) override;
    void OnPointerUp(UIPointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void ApplyTint();

private:
    bool pointerDown_ = false;
};

}  // namespace qv
