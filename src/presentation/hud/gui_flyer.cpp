/*
 * Raises a label and then, if destroy is set, removes it. CreateFlyer copies a template onto a
 * canvas and sets its text; the copy's Start launches the flight, so callers must not call Fly as
 * well, or two tweens would move it.
 */
#include "presentation/hud/gui_flyer.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_text.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

void GUIFlyer::SetText(const std::string& label) {
    // The found text is kept, so later calls skip the search.
    if (!text) text = gameObject().GetComponentInChildren<UIText>(true);
    if (UIText* t = text.Get()) t->text = label;
}

void GUIFlyer::Fly(const std::string& label) {
    SetText(label);
    Fly();
}

void GUIFlyer::Fly() {
    StartEvent.Invoke();
    const Vector3 p = gameObject().LocalPosition();
    Ref<GUIFlyer> self = this;
    SimpleTween::Value(&gameObject(), 0.0f, distance, flyTime)
        .SetEase(ease)
        .SetDelay(delay)
        .SetOnUpdate([self, p](float v) {
            // Each step is an offset from the place held at the call, not from the last step, so
            // moves made meanwhile are overwritten.
            if (self) self->gameObject().SetLocalPosition(p + Vector3{0.0f, v, 0.0f});
        })
        .AddCompleteCallBack([self] {
            if (!self) return;
            self->EndEvent.Invoke();
            // An EndEvent listener may have destroyed the flyer, so self is checked again.
            if (self && self->destroy) self->GetRuntime().Destroy(&self->gameObject());
        });
}

GUIFlyer* GUIFlyer::CreateFlyer(const Template& flyerTemplate, Canvas* canvas, const std::string& label) {
    if (!canvas) return nullptr;
    GameObject* copy = flyerTemplate.Instantiate(&canvas->gameObject());
    if (!copy) return nullptr;
    GUIFlyer* flyer = copy->GetComponent<GUIFlyer>();
    if (flyer) flyer->SetText(label);
    return flyer;
}

}  // namespace qv
