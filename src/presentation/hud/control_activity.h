#pragma once
// Turning the controls of a display on and off at once (while a shot flies, while a carousel
// moves): every button, and where asked every toggle, below an object, inactive ones included.

namespace qv {

class GameObject;

void SetButtonsInteractable(GameObject& root, bool interactable);
void SetButtonsAndTogglesInteractable(GameObject& root, bool interactable);

}  // namespace qv
