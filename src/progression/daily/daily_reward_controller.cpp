/*
 * Runs a repeating timer and turns each finished period into one due reward day. Start calls
 * LoadPeriod, which begins a new period or continues the saved one; Update then drives the timer
 * until TimePassedHandler records the due day, advances the counter and starts the next period.
 * Two saved numbers carry the series: rewardDay is the day waiting to be claimed, or -1 for none,
 * and nextRewardDay is the one the running period will grant. ApplyReward clears the first and
 * leaves the second alone.
 */
#include "progression/daily/daily_reward_controller.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "progression/analytics_log.h"
#include "progression/timers/global_timer.h"
#include "progression/timers/local_now.h"
#include "progression/timers/time_span.h"

namespace qv {

DailyRewardController::~DailyRewardController() = default;

DailyRewardController* DailyRewardController::Instance() {
    return CurrentService<DailyRewardController>();
}

void DailyRewardController::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
    Log::Debug("Awake: ", gameObject().Name());
}

// The scene sets the options after the component is added, so the series is read at Start.
void DailyRewardController::Start() {
    if (duplicate_) return;
    LoadPeriod();
    // The reward button waits for this (WhenReady), made before or after the controller.
    GetRuntime().Services().MarkReady(this);
}

void DailyRewardController::LoadPeriod() {
    isWork = false;
    LoadNextRewardDay();
    // A reward that came due in an earlier run and was not claimed is still the player's.
    rewardDay = std::max(-1, PlayerPrefs::GetInt(dueRewardDayKey, -1));
    if (!GlobalTimer::Exist(timerName)) {
        if (debug) Log::Debug("timer not exist: ", timerName);
        StartNewPeriod();
        if (startFromZeroDayReward) {
            ResetNextRewardDay();
            if (debug) Log::Debug("reset reward day");
            // Day 0 is due at once on a first run, so the period just started will grant day 1.
            // Without this option nothing new is due until that period ends.
            SetRewardDay(0);
            SetNextRewardDay(1);
        }
        return;
    }
    if (debug) Log::Debug("timer exist: ", timerName);
    const double gap = LocalNow().SecondsSince(GlobalTimer::GetLastTick(timerName));
    // An absence longer than one whole period breaks the series. With a 24 hour period (86400 s),
    // a gap of 90000 s sets the counter back to 0, while a gap of exactly 86400 s still continues.
    // The due day loaded above is kept either way.
    if (gap > PeriodSeconds()) {
        if (debug) Log::Debug("daily reward interrupted, timespan: ", gap);
        ResetNextRewardDay();
        StartNewPeriod();
    } else {
        if (debug) Log::Debug("daily reward not interrupted, timespan: ", gap);
        ContinuePeriod();
    }
}

void DailyRewardController::Update() {
    if (duplicate_ || !isWork || !gTimer) return;
    // Finishing a period replaces gTimer from inside this very Update call. The local copy keeps
    // the old timer alive until its call returns; without it the timer could be destroyed while
    // still running.
    const std::shared_ptr<GlobalTimer> running = gTimer;
    running->Update();
}

double DailyRewardController::PeriodSeconds() const {
    // Negative settings count as 0; 24 hours and 30 minutes give 88200 seconds.
    return std::max(0, hours) * 3600.0 + std::max(0, minutes) * 60.0;
}

// ---------------------------------------------------------------- periods

void DailyRewardController::StartNewPeriod() {
    if (debug) Log::Debug("start new");
    const TimeSpan span = TimeSpan::FromSeconds(PeriodSeconds());
    Watch(std::make_shared<GlobalTimer>(timerName, static_cast<float>(span.Days()),
                                        static_cast<float>(span.Hours()), static_cast<float>(span.Minutes()),
                                        static_cast<float>(span.Seconds())));
}

void DailyRewardController::ContinuePeriod() {
    // Built from the name alone, so the current hours and minutes are not passed to a continued
    // timer.
    Watch(std::make_shared<GlobalTimer>(timerName));
}

void DailyRewardController::Watch(std::shared_ptr<GlobalTimer> timer) {
    gTimer = std::move(timer);
    // Both handlers capture this and are attached before isWork lets Update drive the timer, so no
    // tick goes unheard.
    gTimer->TickRestDaysHourMinSecEvent.Add([this](int d, int h, int m, float s) {
        restDays = static_cast<float>(d);
        restHours = static_cast<float>(h);
        restMinutes = static_cast<float>(m);
        restSeconds = s;
    });
    gTimer->TimePassedEvent.Add([this](double, double) { TimePassedHandler(); });
    isWork = true;
}

void DailyRewardController::TimePassedHandler() {
    if (debug) Log::Debug("time passed");
    // Stops Update from driving the finished timer; Watch sets it again once the replacement is in
    // place.
    isWork = false;
    // The due day and the counter move together.
    PrefsBatch batch;
    // With nextRewardDay at 2, day 2 becomes due and the counter moves to 3. Both are set before
    // TimePassEvent, so listeners already see the new state. An earlier due day still unclaimed is
    // overwritten.
    SetRewardDay(nextRewardDay);
    IncNextRewardDay();
    TimePassEvent();
    StartNewPeriod();
}

// ---------------------------------------------------------------- the counter

void DailyRewardController::IncNextRewardDay() {
    SetNextRewardDay(nextRewardDay + 1);
}

void DailyRewardController::SetNextRewardDay(int order) {
    nextRewardDay = order;
    PlayerPrefs::SetInt(nextRewardDayKey, nextRewardDay);
}

void DailyRewardController::LoadNextRewardDay() {
    // A damaged negative counter would make no line due; it counts as a fresh series.
    nextRewardDay = std::max(0, PlayerPrefs::GetInt(nextRewardDayKey, 0));
}

void DailyRewardController::ResetNextRewardDay() {
    SetNextRewardDay(0);
}

void DailyRewardController::ApplyReward() {
    Analytics::LogEvent(analytics, "Daily_Reward_Enter", {{"type", "EnterReward"}});
    Analytics::LogEvent(analytics, "Daily_Reward_Claim", {{"type", "ClaimReward"}});
    // Only the claim is recorded here: the due day is cleared and saved, and no reward is paid out
    // by this method.
    SetRewardDay(-1);
}

void DailyRewardController::SetRewardDay(int day) {
    rewardDay = day;
    // No due day is stored as a missing key, which LoadPeriod reads back as -1.
    if (day < 0) {
        PlayerPrefs::DeleteKey(dueRewardDayKey);
    } else {
        PlayerPrefs::SetInt(dueRewardDayKey, day);
    }
}

void DailyRewardController::ResetData() {
    ResetNextRewardDay();
    SetRewardDay(-1);
    GlobalTimer::RemoveTimerPrefs(timerName);
}

// Makes the same move as the end of a period, but raises no TimePassEvent and leaves the running
// timer untouched.
void DailyRewardController::NextDayTest() {
    PrefsBatch batch;
    SetRewardDay(nextRewardDay);
    IncNextRewardDay();
}

}  // namespace qv
