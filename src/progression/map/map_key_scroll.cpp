#include "progression/map/map_key_scroll.h"

#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/scroll_rect.h"

namespace qv {

void MapKeyScroll::Update() {
    ScrollRect* view = scroll.Get();
    if (!view) return;
    const Input& in = GetRuntime().GetInput();
    float direction = 0.0f;
    if (in.GetKey(Key::Up) || in.GetKey(Key::W)) direction += 1.0f;
    if (in.GetKey(Key::Down) || in.GetKey(Key::S)) direction -= 1.0f;
    // A window or dialog in front (the login dialog takes W and S as letters) keeps the map still.
    if (direction == 0.0f || ModalLayerUp(GetRuntime())) return;
    const float step = direction * speed * GetRuntime().GetTime().unscaledDeltaTime;
    view->SetVerticalNormalizedPosition(Mathf::Clamp01(view->VerticalNormalizedPosition() + step));
}

}  // namespace qv
