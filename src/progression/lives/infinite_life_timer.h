#pragma once
// Counts down an infinite-life period and ends it in the profile when it runs out. The countdown
// is always rebuilt from the profile's stored end stamp, the only authority on when the period ends.

#include <memory>
#include <string>

#include "platform/component.h"
#include "progression/profile/profile_link.h"

namespace qv {

class GlobalTimer;

class InfiniteLifeTimer final : public Component {
public:
    ~InfiniteLifeTimer() override;

    // --- configuration (set by the scene) ---
    std::string lifeInfTimerName = "lifeinfinite";
    bool debug = false;

    static InfiniteLifeTimer* Instance();

    bool IsWork() const { return isWork; }
    float RestDays() const { return restDays; }
    float RestHours() const { return restHours; }
    float RestMinutes() const { return restMinutes; }
    float RestSeconds() const { return restSeconds; }
    const GlobalTimer* Timer() const { return gTimer.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool TryConnect();
    void StartCountdown();
    void TickRestHandler(int days, int hours, int minutes, float seconds);
    void TimePassedHandler();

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
