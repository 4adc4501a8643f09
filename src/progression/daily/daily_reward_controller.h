#pragma once
// The daily reward series: each period of hours:minutes that runs out makes the next day's reward
// due (day 0, 1, 2, ...). Coming back later than one period after the program last ran starts the
// series again from day 0. The day counter and the due day are stored: a reward that has come due
// stays due until it is claimed, also when the program closes first.

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/event.h"

namespace qv {

class GlobalTimer;
class IAnalyticsLog;

class DailyRewardController final : public Component {
public:
    ~DailyRewardController() override;

    // --- configuration ---
    bool startFromZeroDayReward = false;
    bool repeatingReward = true;
    int hours = 24;
    int minutes = 0;
    std::string timerName = "dailyrewardtarrows";
    std::string nextRewardDayKey = "nextrewarddaytarrows";
    // The day whose reward is due and not yet claimed (absent: none).
    std::string dueRewardDayKey = "duerewarddaytarrows";
    bool debug = false;
    IAnalyticsLog* analytics = nullptr;
    // The scene's actions each time a period ends.
    Event<> TimePassEvent;

    static DailyRewardController* Instance();

    // --- state ---
    bool IsWork() const { return isWork; }
    int NextRewardDay() const { return nextRewardDay; }
    // The day whose reward is due now; -1 for none.
    int RewardDay() const { return rewardDay; }
    bool RepeatingReward() const { return repeatingReward; }
    float RestDays() const { return restDays; }
    float RestHours() const { return restHours; }
    float RestMinutes() const { return restMinutes; }
    float RestSeconds() const { return restSeconds; }

    void IncNextRewardDay();
    void SetNextRewardDay(int order);
    void LoadNextRewardDay();
    void ResetNextRewardDay();
    // Reports the claim and clears the due day; the window hands out the day's reward.
    void ApplyReward();
    void ResetData();
    // Acts like the end of a period without touching the timer.
    void NextDayTest();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Reads the stored series and picks up or starts its period.
    void LoadPeriod();
    void SetRewardDay(int day);
    double PeriodSeconds() const;
    void StartNewPeriod();
    void ContinuePeriod();
    void Watch(std::shared_ptr<GlobalTimer> timer);
    void TimePassedHandler();

    std::shared_ptr<GlobalTimer> gTimer;
    bool isWork = false;
    int nextRewardDay = 0;
    int rewardDay = -1;
    float restDays = 0.0f;
    float restHours = 0.0f;
    float restMinutes = 0.0f;
    float restSeconds = 0.0f;
    bool duplicate_ = false;
};

}  // namespace qv
