#include "presentation/effects/game_object_toggle.h"

#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/ui_image.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

void GameObjectToggle::Toggle() {
    if (!IsAlive()) return;
    gameObject().SetActive(!IsActiveAndEnabled());
}

void GameObjectToggle::SetActive(bool active) {
    if (IsAlive()) gameObject().SetActive(active);
}

void GameObjectToggle::SetInvActive(bool active) {
    SetActive(!active);
}

void GameObjectToggle::SetActiveTrue() {
    SetActive(true);
}

void GameObjectToggle::SetActiveFalse() {
    SetActive(false);
}

// The delay runs on the tween runner, not on a routine of this object, so hiding the object in
// the meantime does not cancel it; destroying the object does.
void GameObjectToggle::SetActiveTrueDelay(float seconds) {
    Ref<GameObjectToggle> self(this);
    TweenExt::DelayAction(&gameObject(), seconds, [self] {
        if (self) self->SetActiveTrue();
    });
}

void GameObjectToggle::SetActiveFalseDelay(float seconds) {
    Ref<GameObjectToggle> self(this);
    TweenExt::DelayAction(&gameObject(), seconds, [self] {
        if (self) self->SetActiveFalse();
    });
}

void GameObjectToggle::SetSprite(SpritePtr sprite) {
    if (auto* image = gameObject().GetComponent<UIImage>()) {
        image->sprite = std::move(sprite);
    } else if (auto* r = gameObject().GetComponent<SpriteRenderer>()) {
        r->sprite = std::move(sprite);
    }
}

}  // namespace qv
