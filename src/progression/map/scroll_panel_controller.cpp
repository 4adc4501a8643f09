/*
 * Opens and closes a panel by tweening its horizontal scale between 0 and 1. Both directions go
 * through Run, which switches the child buttons off and cancels the object's earlier tween, so an
 * opening and a closing never drive the scale together. Only a finished opening switches the
 * buttons back on.
 */
#include "progression/map/scroll_panel_controller.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

void ScrollPanelController::SetControlActivity(bool activity) {
    for (Button* b : gameObject().GetComponentsInChildren<Button>(true)) b->interactable = activity;
}

void ScrollPanelController::Run(float from, float to, std::function<void()> done) {
    SetControlActivity(false);
    SimpleTween::Cancel(&gameObject(), false);
    Ref<GameObject> self(&gameObject());
    SimpleTween::Value(&gameObject(), from, to, kSeconds)
        .SetEase(EaseAnim::EaseInCubic)
        .SetOnUpdate([self](float v) {
            if (self) self->SetLocalScale({v, 1.0f, 1.0f});
        })
        .AddCompleteCallBack(std::move(done));
}

void ScrollPanelController::OpenScrollPanel(std::function<void()> callback) {
    // Collapsed before the tween starts, so the panel doesn't show at full width first.
    gameObject().SetLocalScale({0.0f, 1.0f, 1.0f});
    if (!gameObject().GetComponent<RectTransform>()) return;
    Ref<ScrollPanelController> self(this);
    Run(0.0f, 1.0f, [self, callback] {
        if (self) self->SetControlActivity(true);
        if (callback) callback();
    });
}

void ScrollPanelController::CloseScrollPanel(bool destroy, std::function<void()> callback) {
    if (!gameObject().GetComponent<RectTransform>()) return;
    Ref<ScrollPanelController> self(this);
    Run(1.0f, 0.0f, [self, destroy, callback] {
        // The caller's callback runs after the destroy request, so it shouldn't count on the panel
        // still being usable.
        if (destroy && self) self->GetRuntime().Destroy(&self->gameObject());
        if (callback) callback();
    });
}

void ScrollPanelController::OnDestroy() {
    if (!GetRuntime().TearingDown()) SimpleTween::Cancel(&gameObject(), false);
}

}  // namespace qv
