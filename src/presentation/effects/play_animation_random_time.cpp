/*
 * Runs one endless routine that alternates a play, a wait for the length of the state and a random
 * pause. The animation component is disabled during the pauses and enabled again for each play.
 * Start puts the time ranges in order before the routine draws from them.
 */
#include "presentation/effects/play_animation_random_time.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time_state.h"
#include "presentation/effects/animation_controller.h"

namespace qv {

void PlayAnimationRandomTime::Start() {
    firstPlayMinTime = std::max(0.0f, firstPlayMinTime);
    // The maximum gives way to the minimum: 3 and 1 become 3 and 3.
    firstPlayMaxTime = std::max(firstPlayMinTime, firstPlayMaxTime);
    minTimeSpan = std::max(0.0f, minTimeSpan);
    maxTimeSpan = std::max(minTimeSpan, maxTimeSpan);
    // Held as a Component so that it can be enabled and disabled; Controller() casts it back to
    // the interface at each use.
    if (auto* c = gameObject().GetComponent<IAnimationController>())
        controllerOwner_ = dynamic_cast<Component*>(c);
    StartRoutine(Run());
}

IAnimationController* PlayAnimationRandomTime::Controller() const {
    return dynamic_cast<IAnimationController*>(controllerOwner_.Get());
}

void PlayAnimationRandomTime::Pause() {
    if (IAnimationController* c = Controller()) c->Pause();
    if (Component* owner = controllerOwner_.Get()) owner->SetEnabled(false);
}

float PlayAnimationRandomTime::PlayOnce() {
    // Counted and timed even without a controller, where the length returned is 0.
    ++plays_;
    lastChange_ = Time::time();
    IAnimationController* c = Controller();
    if (!c) return 0.0f;
    // Pause switched the component off, so it is enabled again before the state is started.
    controllerOwner_->SetEnabled(true);
    c->Play(stateName, layerIndex);
    return c->CurrentStateLength(layerIndex);
}

Routine PlayAnimationRandomTime::Run() {
    Random& rng = GetRuntime().Rng();
    lastChange_ = Time::time();
    Pause();
    co_await WaitForSeconds{rng.Range(firstPlayMinTime, firstPlayMaxTime)};
    for (;;) {
        const float length = PlayOnce();
        // A state without length still yields a frame, so a zero rhythm cannot spin in one frame.
        if (length > 0.0f)
            co_await WaitForSeconds{length};
        else
            co_await NextFrame{};
        Pause();
        co_await WaitForSeconds{rng.Range(minTimeSpan, maxTimeSpan)};
    }
}

void PlayAnimationRandomTime::OnDestroy() {
    if (IAnimationController* c = Controller()) c->Pause();
}

}  // namespace qv
