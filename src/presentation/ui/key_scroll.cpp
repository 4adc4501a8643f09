#include "presentation/ui/key_scroll.h"

#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/scroll_rect.h"

namespace qv {

void KeyScroll::Update() {
    ScrollRect* view = scroll.Get();
    // A window or dialog in front (the login dialog takes W and S as letters) keeps other lists still.
    if (!view || !ReachableThroughModal(GetRuntime(), view->gameObject())) return;
    const Input& in = GetRuntime().GetInput();
    float direction = 0.0f;
    if (in.GetKey(Key::Up) || in.GetKey(Key::W)) direction -= 1.0f;
    if (in.GetKey(Key::Down) || in.GetKey(Key::S)) direction += 1.0f;
    if (direction == 0.0f) return;
    view->ScrollBy(direction * speed * GetRuntime().GetTime().unscaledDeltaTime);
}

}  // namespace qv
