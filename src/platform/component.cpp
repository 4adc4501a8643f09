/*
 * Forwards a component's requests to its owner's runtime and pairs the enable and disable
 * callbacks; GetRuntime needs an owner to be set.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/runtime.h"

namespace qv {

Runtime& Component::GetRuntime() const {
    return owner_->GetRuntime();
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes, and no callback runs here.
    if (!IsAlive() || !owner_->ActiveInHierarchy()) return;
    if (enabled) {
        GetRuntime().RunAwakeAndEnable(this);
    } else if (enabledCalled_) {
        CurrentRuntimeScope current(GetRuntime());
        // Cleared before the callback, so code running inside OnDisable already finds it unset.
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetRuntime().StartRoutine(std::move(routine), this);
}
void Component::StopRoutine(RoutineHandle handle) {
    GetRuntime().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    GetRuntime().StopRoutinesOf(this);
}

}  // namespace qv
