/*
 * Sets the interactable flag on all matching controls below an object. Earlier states are
 * overwritten, not remembered, so switching on also enables controls that were off for reasons of
 * their own.
 */
#include "presentation/hud/control_activity.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace qv {

void SetButtonsInteractable(GameObject& root, bool interactable) {
    for (Button* b : root.GetComponentsInChildren<Button>(true)) b->interactable = interactable;
}

void SetButtonsAndTogglesInteractable(GameObject& root, bool interactable) {
    SetButtonsInteractable(root, interactable);
    for (Toggle* t : root.GetComponentsInChildren<Toggle>(true)) t->interactable = interactable;
}

}  // namespace qv
