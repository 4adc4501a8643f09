#pragma once
// A scene component around one SessionTimer: it runs the countdown on the game time and passes
// the timer's notifications on as its own.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "toolkit/timers/session_timer.h"

namespace qv {

// The settings the component reads when it wakes; pass them to AddComponent.
struct SessionLocalTimerSettings {
    float seconds = 0.0f;
    bool autoRestart = false;
    bool autoStart = false;
    bool dontDestroy = false;
    bool singleTon = false;
    bool debugTime = false;
};

class SessionLocalTimer final : public Component {
public:
    SessionLocalTimer() = default;
    explicit SessionLocalTimer(const SessionLocalTimerSettings& settings);
    ~SessionLocalTimer() override;

    // --- configuration ---
    float seconds = 0.0f;  // kept at 0 or more
    bool autoRestart = false;
    bool autoStart = false;
    bool dontDestroy = false;
    bool singleTon = false;
    bool debugTime = false;

    static SessionLocalTimer* Instance();

    void StartTimer();
    void PauseTimer();
    void RestartTimer();
    void SetSeconds(float value);
    SessionTimer* Timer() const { return sT.get(); }

    Event<float> TickPassedFullSecondsEvent;
    Event<float> TickRestFullSecondsEvent;
    Event<int, int, int, float> TickPassedDaysHourMinSecEvent;
    Event<int, int, int, float> TickRestDaysHourMinSecEvent;
    Event<> TimePassedEvent;  // the scene's actions when the countdown has run out

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void TimePassedHandler();

    std::unique_ptr<SessionTimer> sT;
    std::vector<Subscription> subscriptions_;
    bool duplicate_ = false;
};

}  // namespace qv
