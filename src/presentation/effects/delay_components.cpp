/*
 * Begins each wait when the component starts and treats a negative delay as zero.
 */
#include "presentation/effects/delay_components.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/runtime.h"

namespace qv {

void DelayDestroy::Start() {
    GetRuntime().Destroy(&gameObject(), std::max(0.0f, time));
}

void DelayActionComponent::Start() {
    // Written back to the field: a setting of -2 reads 0 afterwards.
    delayTime = std::max(0.0f, delayTime);
    StartRoutine(WaitAndRaise());
}

Routine DelayActionComponent::WaitAndRaise() {
    co_await WaitForSeconds{delayTime};
    DelayEvent.Invoke();
}

}  // namespace qv
