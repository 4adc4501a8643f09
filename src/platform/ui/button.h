#pragma once
// A push button: onClick is raised when a press that started on it is released over it, while it
// is interactable.

#include "platform/event.h"
#include "platform/ui/selectable.h"

namespace qv {

class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(UIPointerEventData& data) override;
};

}  // namespace qv
