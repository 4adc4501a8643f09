#pragma once
// A floating label (the score of popped bubbles): it rises by distance over flyTime when it
// starts, then goes away.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/template.h"
#include "toolkit/tween/ease_anim.h"

namespace qv {

class Canvas;
class UIText;

class GUIFlyer final : public Component {
public:
    // The text on this object unless set.
    Ref<UIText> text;
    float distance = 300.0f;
    float flyTime = 1.5f;
    EaseAnim ease = EaseAnim::EaseOutCubic;
    float delay = 0.0f;
    bool destroy = true;

    Event<> StartEvent;
    Event<> EndEvent;

    void Fly();
    void Fly(const std::string& label);
    void SetText(const std::string& label);

    // A copy of the template on the canvas with this text, or nullptr without a canvas or a
    // flyer on the copy; it flies when it starts.
    static GUIFlyer* CreateFlyer(const Template& flyerTemplate, Canvas* canvas, const std::string& label);

protected:
    void Start() override { Fly(); }
};

}  // namespace qv
