#pragma once
// A countdown on the game clock (seconds that stand still while the game is paused), driven by
// the owner passing the clock value to Update. Not stored: it lives as long as its owner.

#include "platform/event.h"

namespace qv {

class SessionTimer final {
public:
    // A new countdown waits for Start.
    explicit SessionTimer(float secondsSpan);

    void Start();
    void Pause();
    void Restart();
    void Update(float gameTime);
    // Lengthens a countdown that has not run out.
    void AddTimeSpan(float secondsSpan);

    void GetPassedTime(int& outDays, int& outHours, int& outMinutes, float& outSeconds) const;
    void GetRestTime(int& outDays, int& outHours, int& outMinutes, float& outSeconds) const;

    float InitTime() const { return initTime; }
    void SetInitTime(float value) { initTime = value; }
    bool IsTimePassed() const { return initTime <= passedTime; }
    bool Paused() const { return pause; }
    float PassedTime() const { return passedTime; }
    float RestTime() const { return restTime; }

    Event<float> TickPassedFullSecondsEvent;
    Event<float> TickRestFullSecondsEvent;
    Event<int, int, int, float> TickPassedDaysHourMinSecEvent;
    Event<int, int, int, float> TickRestDaysHourMinSecEvent;
    Event<> TimePassedEvent;

private:
    void CalcTime();
    void RaiseTicks();

    float lastTime = 0.0f;
    float passedTime = 0.0f;
    float passedTimeOld = 0.0f;
    bool pause = true;
    bool firstUpdate = true;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    float seconds = 0.0f;
    int rest_days = 0;
    int rest_hours = 0;
    int rest_minutes = 0;
    float rest_seconds = 0.0f;
    float rest = 0.0f;
    float restTime = 0.0f;
    float initTime = 0.0f;
};

}  // namespace qv
