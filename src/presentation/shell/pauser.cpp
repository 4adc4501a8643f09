#include "presentation/shell/pauser.h"

#include "platform/runtime.h"
#include "platform/ui/modal_layer.h"

namespace qv {

void Pauser::Update() {
    Runtime& rt = GetRuntime();
    // P belongs to the window in front while one is up.
    if (rt.GetInput().GetKeyUp(Key::P) && !ModalLayerUp(rt)) paused = !paused;
    rt.GetTime().timeScale = paused ? 0.0f : 1.0f;
}

// The time scale belongs to the whole program: a scene left while paused must not freeze the next.
void Pauser::OnDestroy() {
    if (paused) GetRuntime().GetTime().timeScale = 1.0f;
}

}  // namespace qv
