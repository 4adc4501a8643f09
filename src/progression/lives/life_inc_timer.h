#pragma once
// Refills lives over wall-clock time: while the lives are below incIfLessThan, one life arrives
// every lifeIncTime minutes. With countGlobalTime the stored countdown goes on across runs of
// the program, so time spent with the program closed counts.

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "progression/profile/profile_link.h"

namespace qv {

class GlobalTimer;

class LifeIncTimer final : public Component {
public:
    ~LifeIncTimer() override;

    // --- configuration (set by the scene) ---
    std::string lifeIncTimerName = "lifeinc";
    int lifeIncTime = 20;  // minutes per life
    unsigned int incIfLessThan = 3;
    bool countGlobalTime = false;
    bool debug = true;

    static LifeIncTimer* Instance();

    bool IsWork() const { return isWork; }
    float RestDays() const { return restDays; }
    float RestHours() const { return restHours; }
    float RestMinutes() const { return restMinutes; }
    float RestSeconds() const { return restSeconds; }
    const GlobalTimer* Timer() const { return gTimer.get(); }

    Event<int, int, int, float> TickRestDaysHourMinSecEvent;
    Event<> TimePassedEvent;  // the scene's actions after each refill

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool TryConnect();
    void StartAtLaunch(MatchPlayer& profile);
    bool NeedsCountdown(const MatchPlayer& profile) const;
    bool BelowThreshold(int lives) const;
    double SecondsPerLife() const;

    void StartFullCountdown();
    void StartPartialCountdown(int secondsLeft);
    void ContinueCountdown();
    void Watch(std::shared_ptr<GlobalTimer> timer);
    void Stop();

    void ChangeLifeHandler(int count);
    void StartInfiniteLifeHandler();
    void EndInfiniteLifeHandler();
    void TickRestHandler(int days, int hours, int minutes, float seconds);
    void TimePassedHandler(double initTime, double realTime);

    std::shared_ptr<GlobalTimer> gTimer;
    bool isWork = false;
    float restDays = 0.0f;
    float restHours = 0.0f;
    float restMinutes = 0.0f;
    float restSeconds = 0.0f;
    ProfileLink profile_;
    bool duplicate_ = false;
};

}  // namespace qv
