#include "presentation/effects/back_grounds_changer.h"

#include "platform/game_object.h"
#include "platform/object_ref.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"

namespace qv {

namespace {
Ref<BackGroundsChanger> gInstance;
}  // namespace

BackGroundsChanger* BackGroundsChanger::Instance() {
    return gInstance.Get();
}

void BackGroundsChanger::Awake() {
    if (gInstance && gInstance.Get() != this) {
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
    gInstance = this;
}

void BackGroundsChanger::OnDestroy() {
    if (!duplicate_ && gInstance.Get() == this) gInstance.Reset();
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
