/*
 * Counts wall-clock periods in a row with a timer stored under a name. Loading restores the count
 * and then picks one of three ways: no timer once the target is reached, a fresh one when none is
 * stored or the row was broken, or the stored one carried on. Update drives the timer, whose ticks
 * are passed on to listeners and whose run-out adds one and begins the next period until the
 * target is reached.
 */
#include "progression/quests/days_row_achievement.h"

#include <algorithm>

#include "platform/log.h"
#include "progression/timers/global_timer.h"
#include "progression/timers/local_now.h"
#include "progression/timers/time_span.h"

namespace qv {

DaysRowAchievement::~DaysRowAchievement() = default;

void DaysRowAchievement::Load() {
    LoadRewardReceived();
    LoadCurrentCount();
    // The flag is kept like the other kinds', so a row in progress stays in the list from scene
    // to scene instead of being drawn again (and reset) every time the list is rebuilt.
    LoadStarted();
    // Cleared first, so that the return for a finished quest leaves Update idle.
    isWork_ = false;
    if (TargetAchieved()) return;
    if (!GlobalTimer::Exist(timerName)) {
        if (dLog) Log::Debug(GetUniqueName(), "timer not exist: ", timerName);
        StartNewTimer();
        return;
    }
    if (dLog) Log::Debug(GetUniqueName(), " timer exist: ", timerName);
    // With the default 24 hours the limit is 86400 seconds: a gap of 90000 starts the count again,
    // while 80000, or exactly 86400, carries on.
    const double gap = LocalNow().SecondsSince(GlobalTimer::GetLastTick(timerName));
    if (gap > PeriodSeconds()) {
        if (dLog) Log::Debug(GetUniqueName(), " interrupted, timespan: ", gap);
        ResetCurrentCount();
        StartNewTimer();
    } else {
        if (dLog) Log::Debug(GetUniqueName(), " not interrupted, timespan: ", gap);
        ContinueTimer();
    }
}

void DaysRowAchievement::Update() {
    if (!isWork_ || !gTimer_) return;
    // The run-out handler replaces gTimer_ while the old timer is still inside its Update.
    const std::shared_ptr<GlobalTimer> running = gTimer_;
    running->Update();
}

// Negative hours or minutes count as zero.
double DaysRowAchievement::PeriodSeconds() const {
    return std::max(0, hours) * 3600.0 + std::max(0, minutes) * 60.0;
}

void DaysRowAchievement::StartNewTimer() {
    const TimeSpan span = TimeSpan::FromSeconds(PeriodSeconds());
    Watch(std::make_shared<GlobalTimer>(timerName, static_cast<float>(span.Days()),
                                        static_cast<float>(span.Hours()), static_cast<float>(span.Minutes()),
                                        static_cast<float>(span.Seconds())));
}

void DaysRowAchievement::ContinueTimer() {
    Watch(std::make_shared<GlobalTimer>(timerName));
}

// Both ways of making a timer end here, so each timer gets the same two handlers. They capture
// this and use the quest's fields.
void DaysRowAchievement::Watch(std::shared_ptr<GlobalTimer> timer) {
    gTimer_ = std::move(timer);
    gTimer_->TickRestDaysHourMinSecEvent.Add([this](int d, int h, int m, float s) {
        restDays_ = static_cast<float>(d);
        restHours_ = static_cast<float>(h);
        restMinutes_ = static_cast<float>(m);
        restSeconds_ = s;
        TickRestDaysHourMinSecEvent(d, h, m, s);
    });
    gTimer_->TimePassedEvent.Add([this](double, double) { TimePassedHandler(); });
    isWork_ = true;
}

// The count goes up before TimePassEvent, so listeners see the new value. StartNewTimer sets
// isWork_ again; when the target is reached it stays false and Update stops.
void DaysRowAchievement::TimePassedHandler() {
    if (dLog) Log::Debug(GetUniqueName(), " time passed");
    isWork_ = false;
    IncCurrentCount();
    TimePassEvent();
    if (!TargetAchieved()) StartNewTimer();
}

}  // namespace qv
