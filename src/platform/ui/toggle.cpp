#include "platform/ui/toggle.h"

#include "platform/ui/ui_graphic.h"

namespace qv {

void Toggle::Start() {
    ShowState();
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) {
        ShowState();
        return;
    }
    isOn_ = on;
    ShowState();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(UIPointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_, true);
}

void Toggle::ShowState() {
    if (UIGraphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace qv
