#include "toolkit/touch/touch_manager.h"

#include <utility>

namespace qv {

namespace {

TouchManager::UiHitTest& Hook() {
    static TouchManager::UiHitTest hook;
    return hook;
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
