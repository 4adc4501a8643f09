#pragma once
// Pointer events of any element as notifications, for elements that are not controls: a window's
// dimmed background that closes it when tapped, a picture that reacts to a press. It takes presses
// like a button does, but never drags, so a scroll view around it still scrolls.

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/ui_event_handlers.h"

namespace qv {

class UIPointerListener final : public Component,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IPointerClickHandler {
public:
    Event<const UIPointerEventData&> PointerDownEvent;
    Event<const UIPointerEventData&> PointerUpEvent;
    Event<const UIPointerEventData&> PointerClickEvent;

    void OnPointerDown(UIPointerEventData& data) override { PointerDownEvent.Invoke(data); }
    void OnPointerUp(UIPointerEventData& data) override { PointerUpEvent.Invoke(data); }
    void OnPointerClick(UIPointerEventData& data) override { PointerClickEvent.Invoke(data); }
};

}  // namespace qv
