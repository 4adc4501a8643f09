/*
 * Keeps the picture and the caption in step with isOn: the methods that change it redraw at once,
 * and only a press raises clickEvent.
 */
#include "presentation/effects/toggle_button.h"

#include "platform/game_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace qv {

void ToggleButton::Start() {
    Refresh();
}

void ToggleButton::SetOnWithoutNotify(bool on) {
    isOn = on;
    Refresh();
}

void ToggleButton::OnPointerDown(UIPointerEventData&) {
    isOn = !isOn;
    // Redrawn before the event, so handlers find the new state already shown.
    Refresh();
    clickEvent.Invoke();
}

void ToggleButton::Refresh() {
    if (!image) image = gameObject().GetComponent<UIImage>();
    if (UIImage* i = image.Get()) i->sprite = isOn ? onSprite : offSprite;
    if (UIText* t = onOffText.Get()) t->text = isOn ? onText : offText;
}

}  // namespace qv
