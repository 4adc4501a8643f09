#pragma once
// Tells the play field's touch layer where the user interface lies: while this component lives,
// a press on an interface element belongs to the interface and never reaches the touch pad or the
// world objects beneath it. Put it next to the scene's UIEventSystem.

#include "platform/component.h"

namespace qv {

class UITouchBridge final : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qv
