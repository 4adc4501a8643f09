/*
 * Ties one countdown to the life of a scene object. Awake settles whether this component stays,
 * then builds the inner timer from seconds and subscribes to it; Start may set it going, Update
 * feeds it the game time, and its notifications are raised again as this component's own events.
 * The inner timer is null before Awake and on a rejected duplicate, so the controls test for it
 * and do nothing then.
 */
#include "progression/timers/session_local_timer.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace qv {

SessionLocalTimer::SessionLocalTimer(const SessionLocalTimerSettings& settings)
    : seconds(settings.seconds),
      autoRestart(settings.autoRestart),
      autoStart(settings.autoStart),
      dontDestroy(settings.dontDestroy),
      singleTon(settings.singleTon),
      debugTime(settings.debugTime) {}

SessionLocalTimer::~SessionLocalTimer() = default;

SessionLocalTimer* SessionLocalTimer::Instance() {
    return CurrentService<SessionLocalTimer>();
}

void SessionLocalTimer::Awake() {
    // A second singleton fails the claim and leaves before a timer is made, so an Update that
    // still reaches it does nothing.
    if (singleTon && !GetRuntime().Services().Claim(this)) {
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
    // Without singleTon the newest timer is the one Instance finds.
    if (!singleTon) GetRuntime().Set(this);
    if (dontDestroy) GetRuntime().KeepAlive(&gameObject());
    seconds = std::max(0.0f, seconds);
    sT = std::make_unique<SessionTimer>(seconds);
    Subscribe();
}

// Each handler captures this, so the subscriptions must not outlive the component; OnDestroy
// clears them.
void SessionLocalTimer::Subscribe() {
    subscriptions_.emplace_back(sT->TickPassedFullSecondsEvent, [this](float s) {
        if (debugTime) Log::Debug("Passed full seconds: ", s);
        TickPassedFullSecondsEvent(s);
    });
    subscriptions_.emplace_back(sT->TickRestFullSecondsEvent, [this](float s) {
        if (debugTime) Log::Debug("Rest seconds: ", s);
        TickRestFullSecondsEvent(s);
    });
    subscriptions_.emplace_back(sT->TickPassedDaysHourMinSecEvent, [this](int d, int h, int m, float s) {
        if (debugTime) Log::Debug("Passed days: ", d, " ;hours: ", h, " ;minutes: ", m, " ;seconds: ", s);
        TickPassedDaysHourMinSecEvent(d, h, m, s);
    });
    subscriptions_.emplace_back(sT->TickRestDaysHourMinSecEvent, [this](int d, int h, int m, float s) {
        if (debugTime) Log::Debug("Rest days: ", d, " ;hours: ", h, " ;minutes: ", m, " ;seconds: ", s);
        TickRestDaysHourMinSecEvent(d, h, m, s);
    });
    subscriptions_.emplace_back(sT->TimePassedEvent, [this] { TimePassedHandler(); });
}

void SessionLocalTimer::TimePassedHandler() {
    if (debugTime) Log::Debug("Time full passed");
    // Restarting comes before the event, so a subscriber that pauses the timer acts on the new
    // run, not on the finished one.
    if (autoRestart) sT->Restart();
    TimePassedEvent();
}

void SessionLocalTimer::Start() {
    if (duplicate_) return;
    if (autoStart) StartTimer();
}

void SessionLocalTimer::Update() {
    // The inner timer is given the absolute game time, not the length of the frame.
    if (sT) sT->Update(static_cast<float>(GetRuntime().GetTime().time));
}

void SessionLocalTimer::OnDestroy() {
    subscriptions_.clear();
}

void SessionLocalTimer::StartTimer() {
    if (sT) sT->Start();
}

void SessionLocalTimer::PauseTimer() {
    if (sT) sT->Pause();
}

void SessionLocalTimer::RestartTimer() {
    if (sT) sT->Restart();
}

void SessionLocalTimer::SetSeconds(float value) {
    // Before Awake only the field changes, and Awake then builds the timer from it.
    seconds = std::max(0.0f, value);
    if (sT) sT->SetInitTime(seconds);
}

}  // namespace qv
