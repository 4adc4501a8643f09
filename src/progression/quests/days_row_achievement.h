#pragma once
// The quest for coming back on days in a row: each period of hours:minutes that runs out counts
// one, on a wall-clock timer that goes on across runs of the program. Coming back later than one
// period after the program last ran breaks the row and starts the count again.

#include <memory>
#include <string>

#include "platform/event.h"
#include "progression/quests/achievement.h"

namespace qv {

class GlobalTimer;

class DaysRowAchievement final : public Achievement {
public:
    DaysRowAchievement() { dLog = true; }
    ~DaysRowAchievement() override;

    int hours = 24;
    int minutes = 0;
    std::string timerName = "daysrowachievement_timer";

    bool IsWork() const { return isWork_; }
    float RestDays() const { return restDays_; }
    float RestHours() const { return restHours_; }
    float RestMinutes() const { return restMinutes_; }
    float RestSeconds() const { return restSeconds_; }

    Event<> TimePassEvent;
    Event<int, int, int, float> TickRestDaysHourMinSecEvent;

    std::string GetUniqueName() const override { return std::to_string(questId) + "_daysrow_"; }
    void Load() override;
    bool SpansPeriods() const override { return true; }

protected:
    void Update() override;

private:
    double PeriodSeconds() const;
    void StartNewTimer();
    void ContinueTimer();
    void Watch(std::shared_ptr<GlobalTimer> timer);
    void TimePassedHandler();

    std::shared_ptr<GlobalTimer> gTimer_;
    bool isWork_ = false;
    float restDays_ = 0.0f;
    float restHours_ = 0.0f;
    float restMinutes_ = 0.0f;
    float restSeconds_ = 0.0f;
};

}  // namespace qv
