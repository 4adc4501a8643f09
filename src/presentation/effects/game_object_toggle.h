#pragma once
// Show and hide actions for scene wiring (buttons, notifications) on the own object, and a picture
// swap. Delayed calls still arrive while the object is hidden, so a hidden object can be brought
// back after a while.

#include "platform/component.h"
#include "platform/sprite.h"

namespace qv {

class GameObjectToggle final : public Component {
public:
    void Toggle();
    void SetActive(bool active);
    void SetInvActive(bool active);
    void SetActiveTrue();
    void SetActiveFalse();
    void SetActiveTrueDelay(float seconds);
    void SetActiveFalseDelay(float seconds);
    // Into the interface picture when the object has one, else into its sprite renderer.
    void SetSprite(SpritePtr sprite);
};

}  // namespace qv
