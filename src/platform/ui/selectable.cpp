/*
 * Keeps the pressed state of a pointer control and colours its target graphic to match. Pointer
 * events only set or clear a flag; the look is worked out afresh from that flag, the interactable
 * state and the pointer's position, on each event and each frame.
 */
#include "platform/ui/selectable.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_graphic.h"

namespace qv {

void Selectable::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<UIGraphic>();
}

RectTransform& Selectable::rectTransform() const {
    return *gameObject().GetComponent<RectTransform>();
}

bool Selectable::IsPressed() const {
    // The flag outlives a pointer that slides off while held, so the control looks normal outside
    // and pressed again on return.
    if (!pointerDown_ || !IsInteractable()) return false;
    const UIEventSystem* es = UIEventSystem::Of(GetRuntime());
    return es && es->IsPointerOver(gameObject());
}

Color Selectable::CurrentTint() const {
    Color c =
        !IsInteractable() ? colors.disabledColor : (IsPressed() ? colors.pressedColor : colors.normalColor);
    const float k = colors.colorMultiplier;
    return {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k),
            Mathf::Clamp01(c.a * k)};
}

void Selectable::ApplyTint() {
    if (UIGraphic* g = targetGraphic.Get()) g->SetTint(CurrentTint());
}

void Selectable::OnPointerDown(UIPointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(UIPointerEventData&) {
    // Cleared without asking whether the control is interactable, so one switched off during a
    // press does not stay held.
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    // A disabled control shows its disabled look on the graphic that stays visible.
    ApplyTint();
}

void Selectable::Update() {
    // Interactable is a plain field that windows switch freely; the look follows it each frame.
    ApplyTint();
}

}  // namespace qv
