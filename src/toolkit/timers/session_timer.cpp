/*
 * Adds up the differences between successive clock values and raises tick events as whole seconds
 * pass, then a single event when the span runs out. The pause flag both halts the count and marks
 * the end as already reported. The split day-to-second fields and the rest time are refreshed only
 * with a tick, so between ticks they lag behind the passed time.
 */
#include "toolkit/timers/session_timer.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

struct Parts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    float seconds = 0.0f;
};

// Single precision throughout, as the countdown displays it.
Parts Split(float span) {
    Parts p;
    // Each unit is truncated and taken off before the next, leaving the fraction in the seconds:
    // 93784.5 gives 1 day, 2 hours, 3 minutes and 4.5 seconds.
    p.days = static_cast<int>(std::trunc(span / 86400.0f));
    float r = span - static_cast<float>(p.days) * 86400.0f;
    p.hours = static_cast<int>(std::trunc(r / 3600.0f));
    r -= static_cast<float>(p.hours) * 3600.0f;
    p.minutes = static_cast<int>(std::trunc(r / 60.0f));
    p.seconds = r - static_cast<float>(p.minutes) * 60.0f;
    return p;
}

}  // namespace

SessionTimer::SessionTimer(float secondsSpan) : initTime(std::max(0.0f, secondsSpan)) {}

void SessionTimer::Start() {
    // A countdown that has run out stays paused here; Restart clears the passed time first.
    if (passedTime < initTime) pause = false;
}

void SessionTimer::Pause() {
    pause = true;
}

void SessionTimer::Restart() {
    passedTime = 0.0f;
    passedTimeOld = 0.0f;
    pause = false;
    // Makes the next Update take its clock value as the new baseline, so time since the last
    // Update is not counted.
    firstUpdate = true;
}

void SessionTimer::AddTimeSpan(float secondsSpan) {
    if (passedTime < initTime) initTime += std::max(0.0f, secondsSpan);
}

void SessionTimer::Update(float gameTime) {
    // The opening tick goes out even while paused, and dt below is then zero.
    if (firstUpdate) {
        firstUpdate = false;
        lastTime = gameTime;
        CalcTime();
        RaiseTicks();
    }
    const float dt = gameTime - lastTime;
    // Moved on before the pause check, so paused time is not added on resuming.
    lastTime = gameTime;
    if (pause) return;

    passedTime += dt;
    if (passedTime - passedTimeOld >= 1.0f) {
        // Rounding down keeps ticks on whole seconds: a tick at 2.3 stores 2, and the next is due
        // at 3. One long frame raises a single tick for several seconds.
        passedTimeOld = std::floor(passedTime);
        CalcTime();
        RaiseTicks();
    }
    // A tick handler may have paused the timer, which holds the end back. Pausing before the event
    // lets its handler call Restart and have that stick.
    if (passedTime >= initTime && !pause) {
        pause = true;
        TimePassedEvent();
    }
}

void SessionTimer::CalcTime() {
    const Parts passed = Split(passedTime);
    days = passed.days;
    hours = passed.hours;
    minutes = passed.minutes;
    seconds = passed.seconds;

    restTime = std::max(0.0f, initTime - passedTime);
    const Parts left = Split(restTime);
    rest_days = left.days;
    rest_hours = left.hours;
    rest_minutes = left.minutes;
    rest_seconds = left.seconds;
    rest = rest_seconds;
}

void SessionTimer::RaiseTicks() {
    TickPassedFullSecondsEvent(passedTimeOld);
    TickRestFullSecondsEvent(initTime - passedTimeOld);
    TickPassedDaysHourMinSecEvent(days, hours, minutes, seconds);
    TickRestDaysHourMinSecEvent(rest_days, rest_hours, rest_minutes, rest_seconds);
}

void SessionTimer::GetPassedTime(int& outDays, int& outHours, int& outMinutes, float& outSeconds) const {
    outDays = days;
    outHours = hours;
    outMinutes = minutes;
    outSeconds = seconds;
}

void SessionTimer::GetRestTime(int& outDays, int& outHours, int& outMinutes, float& outSeconds) const {
    outDays = rest_days;
    outHours = rest_hours;
    outMinutes = rest_minutes;
    outSeconds = rest_seconds;
}

}  // namespace qv
