#include "toolkit/touch/touch_manager.h"

#include <utility>

#include "platform/runtime.h"

namespace qv {

namespace {

// The hook of the current runtime: a scene's interface answers for its own runtime only.
struct UiHitHook {
    TouchManager::UiHitTest test;
};

TouchManager::UiHitTest& Hook() {
    return CurrentState<UiHitHook>().test;
}

}  // namespace

bool TouchManager::IsMobileDevice() {
    return false;
}

void TouchManager::SetUiHitTest(UiHitTest test) {
    Hook() = std::move(test);
}

std::optional<UiPointerHit> TouchManager::UiHitAt(Vector2 screenPos) {
    const UiHitTest& hook = Hook();
    if (!hook) return std::nullopt;
    return hook(screenPos);
}

bool TouchManager::UiTakesPointer(Vector2 screenPos) {
    const auto hit = UiHitAt(screenPos);
    return hit && hit->takesPointer;
}

}  // namespace qv
