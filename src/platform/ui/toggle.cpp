/*
 * Holds an on/off state and mirrors it onto the enabled flag of its graphic, again on every
 * update.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/ui_graphic.h"

namespace qv {

void Toggle::Start() {
    ShowState();
}

void Toggle::Update() {
    Selectable::Update();
    // The check mark may have been set after the state.
    ShowState();
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) {
        ShowState();
        return;
    }
    isOn_ = on;
    ShowState();
    // Runs after the state and the graphic have changed, so a listener already sees the new state.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(UIPointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_, true);
}

void Toggle::ShowState() {
    UIGraphic* g = graphic.Get();
    if (g && g->Enabled() != isOn_) g->SetEnabled(isOn_);
}

}  // namespace qv
