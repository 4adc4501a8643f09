#pragma once
// A named countdown on the local wall clock whose start, end and last tick live in the preference
// store, so a countdown started in one run of the program goes on in the next. The owner calls
// Update every frame; ticks come at most once a second, and TimePassedEvent once at the end.

#include <string>

#include "platform/clock.h"
#include "platform/event.h"
#include "progression/timers/time_span.h"

namespace qv {

class GlobalTimer final {
public:
    static inline const std::string startTickSavePrefix = "_startTick";
    static inline const std::string endTickSavePrefix = "_endTick";
    static inline const std::string lastTickSavePrefix = "_lastTick";

    // A new countdown of that length under that name; any stored timer of the name is replaced.
    GlobalTimer(const std::string& timerName, float daySpan, float hoursSpan, float minutesSpan,
                float secondsSpan);
    // Continues the stored timer of that name. Without stored keys (check Exist first) the timer
    // stays inert: Update does nothing.
    explicit GlobalTimer(const std::string& timerName);

    void Update();

    bool IsTimePassed() const { return isTimePassed; }
    // False for a continued timer that found no stored keys.
    bool IsValid() const { return valid; }
    void PassedTime(int& outDays, int& outHours, int& outMinutes, float& outSeconds) const;
    void RestTime(int& outDays, int& outHours, int& outMinutes, float& outSeconds) const;

    static double GetTimeSpanSeconds(LocalDateTime dtStart, LocalDateTime dtEnd);
    static double GetTimeSpanSeconds(const std::string& dtStart, const std::string& dtEnd);

    void RemoveTimerPrefs() const;

    // Reads stamp text; empty or damaged text is read as now (damage is logged).
    static LocalDateTime DTFromSring(const std::string& dtString);
    static bool Exist(const std::string& timerName);
    static void RemoveTimerPrefs(const std::string& timerName);
    // The stored time, or the earliest stamp date-time when the timer does not exist.
    static LocalDateTime GetLastTick(const std::string& timerName);
    static LocalDateTime GetEndTick(const std::string& timerName);
    static LocalDateTime GetStartTick(const std::string& timerName);

    const std::string& Name() const { return name; }
    LocalDateTime StartDT() const { return startDT; }
    LocalDateTime EndDT() const { return endDT; }
    LocalDateTime LastDT() const { return lastDT; }
    LocalDateTime CurrentDT() const { return currentDT; }
    double DTimeSec() const { return dTimeSec; }
    const std::string& StartTickSaveKey() const { return startTickSaveKey; }
    const std::string& EndTickSaveKey() const { return endTickSaveKey; }
    const std::string& LastTickSaveKey() const { return lastTickSaveKey; }

    Event<double> TickPassedSecondsEvent;  // seconds from start to now
    Event<double> TickRestSecondsEvent;    // seconds from now to the end
    Event<int, int, int, float> TickPassedDaysHourMinSecEvent;
    Event<int, int, int, float> TickRestDaysHourMinSecEvent;
    Event<double, double> TimePassedEvent;  // initTime (start to end), realTime (start to now)

private:
    void SetKeys(const std::string& timerName);
    void CalcTime();

    std::string name = "timer_default";
    LocalDateTime startDT;
    LocalDateTime endDT;
    LocalDateTime lastDT;
    LocalDateTime currentDT;
    std::string startTickSaveKey;
    std::string endTickSaveKey;
    std::string lastTickSaveKey;
    std::string stampText_;  // the last tick's stamp, kept so that saving it each second allocates nothing
    int days = 0;
    int hours = 0;
    int minutes = 0;
    float seconds = 0.0f;
    int rest_days = 0;
    int rest_hours = 0;
    int rest_minutes = 0;
    float rest_seconds = 0.0f;
    double dTimeSec = 0.0;
    bool isTimePassed = false;
    bool valid = true;
};

}  // namespace qv
