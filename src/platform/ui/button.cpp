/*
 * Passes a pointer click on to onClick, but drops it while not interactable.
 */
#include "platform/ui/button.h"

namespace qv {

void Button::OnPointerClick(UIPointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace qv
