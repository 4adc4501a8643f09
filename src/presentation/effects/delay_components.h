#pragma once
// Timed helpers of the scenes: remove an object after a while, or raise a notification after a
// while. Both count from their first frame, so settings made right after adding them apply.

#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"

#include <string>

namespace qv {

class DelayDestroy final : public Component {
public:
    float time = 0.0f;

protected:
    void Start() override;
};

class DelayActionComponent final : public Component {
public:
    float delayTime = 1.0f;
    Event<> DelayEvent;
    // Kept for the scenes that name an advertisement here; nothing reads it.
    std::string adName = "default";

protected:
    void Start() override;

private:
    Routine WaitAndRaise();
};

}  // namespace qv
