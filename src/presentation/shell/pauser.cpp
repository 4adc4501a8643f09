#include "presentation/shell/pauser.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/modal_layer.h"
#include "presentation/windows/pause_window.h"

namespace qv {

namespace {
constexpr Key kPauseKey = Key::P;
}  // namespace

void Pauser::Pause() {
    Runtime& rt = GetRuntime();
    if (paused_ || ModalLayerUp(rt)) return;
    paused_ = true;
    PauseWindowSettings settings;
    Ref<Pauser> self(this);
    settings.onResume = [self] {
        if (self) self->Resume();
    };
    settings.onSettings = openSettings;
    window_ = &OpenPauseWindow(rt, std::move(settings));
    rt.GetTime().timeScale = 0.0f;
}

void Pauser::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (GameObject* w = window_.Get(); w && !w->IsDestroying()) GetRuntime().Destroy(w);
    window_.Reset();
    GetRuntime().GetTime().timeScale = 1.0f;
}

void Pauser::Update() {
    Runtime& rt = GetRuntime();
    if (rt.GetInput().GetKeyUp(kPauseKey)) {
        // P resumes only from the pause window itself: with the settings open over it, P belongs
        // to them.
        const ModalLayer* top = TopModalLayer(rt);
        if (!paused_) {
            Pause();
        } else if (top && window_ && top->Holds(*window_)) {
            Resume();
        }
    }
    // The window taken away by anything else must not leave the game frozen.
    if (paused_ && (!window_ || window_->IsDestroying())) Resume();
    rt.GetTime().timeScale = paused_ ? 0.0f : 1.0f;
}

// The time scale belongs to the whole program: a scene left while paused must not freeze the next.
void Pauser::OnDestroy() {
    if (paused_) GetRuntime().GetTime().timeScale = 1.0f;
}

}  // namespace qv
