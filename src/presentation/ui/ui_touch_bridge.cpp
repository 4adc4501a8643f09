/*
 * Answers the touch manager's hit test for a screen point by asking UIEventSystem; the test is
 * registered statically, so OnDestroy must clear what Awake set.
 */
#include "presentation/ui/ui_touch_bridge.h"

#include "platform/ui/ui_event_system.h"
#include "toolkit/touch/touch_manager.h"

namespace qv {

void UITouchBridge::Awake() {
    TouchManager::SetUiHitTest([](Vector2 screenPos) -> std::optional<UiPointerHit> {
        const auto hit = UIEventSystem::HitAt(screenPos);
        if (!hit) return std::nullopt;
        return UiPointerHit{hit->takesPointer, hit->worldZ};
    });
}

void UITouchBridge::OnDestroy() {
    TouchManager::ClearUiHitTest();
}

}  // namespace qv
