#pragma once
// An on/off switch drawn as two pictures and, optionally, two captions (sound on/off). A press
// flips it and raises clickEvent; setting it from code only redraws it.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/ui/ui_event_handlers.h"

namespace qv {

class UIImage;
class UIText;

class ToggleButton final : public Component, public IPointerDownHandler {
public:
    SpritePtr onSprite;
    SpritePtr offSprite;
    Ref<UIText> onOffText;
    std::string onText;
    std::string offText;
    Event<> clickEvent;
    bool isOn = false;
    // Found on the own object when not set.
    Ref<UIImage> image;

    bool IsOn() const { return isOn; }
    void IsOn(bool on) { SetOnWithoutNotify(on); }
    void SetOnWithoutNotify(bool on);

    void OnPointerDown(UIPointerEventData& data) override;

protected:
    void Start() override;

private:
    void Refresh();
};

}  // namespace qv
