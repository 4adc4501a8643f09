#include "presentation/effects/back_grounds_changer.h"

#include "platform/game_object.h"
#include "platform/object_ref.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"

namespace qv {

BackGroundsChanger* BackGroundsChanger::Instance() {
    return CurrentService<BackGroundsChanger>();
}

void BackGroundsChanger::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void BackGroundsChanger::SetNextSprite() {
    if (backGrounds.empty()) return;
    const auto count = static_cast<long long>(backGrounds.size());
    // Wrapped into the list from either side: a number set below zero by a scene still lands on
    // a picture instead of outside the list.
    bgNumber = static_cast<int>(((static_cast<long long>(bgNumber) + 1) % count + count) % count);
    if (auto* r = gameObject().GetComponent<SpriteRenderer>())
        r->sprite = backGrounds[static_cast<std::size_t>(bgNumber)];
}

}  // namespace qv
