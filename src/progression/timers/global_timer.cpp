#include "progression/timers/global_timer.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/prefs.h"
#include "progression/timers/custom_provider.h"
#include "progression/timers/local_now.h"
#include "progression/timers/stamp_text.h"

namespace qv {

namespace {

// The second component plus its milliseconds taken to the nearest whole second, halves to the
// even neighbour (0): exactly 500 ms adds nothing, 501 ms adds one. Done in integers so that no
// floating-point error moves the halfway point.
float WholeSeconds(const TimeSpan& span) {
    const int milli = span.Milliseconds();
    const int carry = milli > 500 ? 1 : (milli < -500 ? -1 : 0);
    return static_cast<float>(span.Seconds() + carry);
}

// The remaining time as a countdown shows it: whole seconds rounded up, so 59.7 seconds read as
// 0:60 never happens (it is 1:00) and the last second reads 1 until the end.
TimeSpan WholeSecondsUp(const TimeSpan& span) {
    if (span.ms <= 0) return {0};
    return {(span.ms + 999) / 1000 * 1000};
}

}  // namespace

GlobalTimer::GlobalTimer(const std::string& timerName, float daySpan, float hoursSpan, float minutesSpan,
                         float secondsSpan) {
    // The three keys are one record: a timer half written would not exist.
    PrefsBatch batch;
    SetKeys(timerName);
    RemoveTimerPrefs();
    isTimePassed = false;

    daySpan = std::max(0.0f, daySpan);
    hoursSpan = std::clamp(hoursSpan, 0.0f, 24.0f);
    minutesSpan = std::clamp(minutesSpan, 0.0f, 60.0f);
    secondsSpan = std::clamp(secondsSpan, 0.0f, 60.0f);
    const double length = static_cast<double>(daySpan) * 24.0 * 3600.0 +
                          static_cast<double>(hoursSpan) * 3600.0 + static_cast<double>(minutesSpan) * 60.0 +
                          static_cast<double>(secondsSpan);

    startDT = LocalNow();
    lastDT = startDT;
    currentDT = startDT;
    endDT = startDT.AddSeconds(length);

    PlayerPrefs::SetString(startTickSaveKey, FormatStamp(startDT));
    PlayerPrefs::SetString(endTickSaveKey, FormatStamp(endDT));
    PlayerPrefs::SetString(lastTickSaveKey, FormatStamp(lastDT));
    Log::Debug("-------------------- new timer: ", name, " ; initTime: ", length,
               " ;startTD: ", FormatStamp(startDT), " ;endTD: ", FormatStamp(endDT),
               " -----------------------");
}

GlobalTimer::GlobalTimer(const std::string& timerName) {
    name = timerName;
    if (!Exist(timerName)) {
        valid = false;
        Log::Warn("timer ", timerName, " cannot continue: its stored ticks are missing");
        return;
    }
    SetKeys(timerName);
    lastDT = LocalNow();
    currentDT = lastDT;
    startDT = DTFromSring(PlayerPrefs::GetString(startTickSaveKey));
    endDT = DTFromSring(PlayerPrefs::GetString(endTickSaveKey));
    Log::Debug("-------------------- continue timer: ", name, " ; end time: ", FormatStamp(endDT),
               " ------------------------");
}

void GlobalTimer::SetKeys(const std::string& timerName) {
    name = timerName;
    startTickSaveKey = name + startTickSavePrefix;
    endTickSaveKey = name + endTickSavePrefix;
    lastTickSaveKey = name + lastTickSavePrefix;
}

void GlobalTimer::Update() {
    if (isTimePassed || !valid) return;
    currentDT = LocalNow();
    dTimeSec = GetTimeSpanSeconds(lastDT, currentDT);
    // A tick each time the countdown's whole second changes, so a display shows every second in
    // turn; ticks a second apart measured from the last one would drift and skip a number now and
    // then.
    const bool newSecond = WholeSecondsUp(TimeSpan::Between(currentDT, endDT)).ms !=
                           WholeSecondsUp(TimeSpan::Between(lastDT, endDT)).ms;
    if (dTimeSec >= 1.0 || (newSecond && dTimeSec > 0.0)) {
        lastDT = currentDT;
        FormatStamp(lastDT, stampText_);
        PlayerPrefs::SetString(lastTickSaveKey, stampText_);
        CalcTime();
        TickPassedSecondsEvent(GetTimeSpanSeconds(startDT, currentDT));
        TickRestSecondsEvent(GetTimeSpanSeconds(currentDT, endDT));
        TickPassedDaysHourMinSecEvent(days, hours, minutes, seconds);
        TickRestDaysHourMinSecEvent(rest_days, rest_hours, rest_minutes, rest_seconds);
    }
    if (currentDT >= endDT) {
        // What the owners do when the time is up (a life given, the next period started) is
        // saved together with the end of this timer.
        PrefsBatch batch;
        RemoveTimerPrefs();
        isTimePassed = true;
        TimePassedEvent(GetTimeSpanSeconds(startDT, endDT), GetTimeSpanSeconds(startDT, currentDT));
    }
}

void GlobalTimer::CalcTime() {
    const LocalDateTime reached = isTimePassed ? endDT : lastDT;
    const TimeSpan passed = TimeSpan::Between(startDT, reached);
    days = passed.Days();
    hours = passed.Hours();
    minutes = passed.Minutes();
    seconds = WholeSeconds(passed);

    const TimeSpan rest = WholeSecondsUp(TimeSpan::Between(reached, endDT));
    rest_days = rest.Days();
    rest_hours = rest.Hours();
    rest_minutes = rest.Minutes();
    rest_seconds = static_cast<float>(rest.Seconds());
}

void GlobalTimer::PassedTime(int& outDays, int& outHours, int& outMinutes, float& outSeconds) const {
    outDays = days;
    outHours = hours;
    outMinutes = minutes;
    outSeconds = seconds;
}

void GlobalTimer::RestTime(int& outDays, int& outHours, int& outMinutes, float& outSeconds) const {
    outDays = rest_days;
    outHours = rest_hours;
    outMinutes = rest_minutes;
    outSeconds = rest_seconds;
}

double GlobalTimer::GetTimeSpanSeconds(LocalDateTime dtStart, LocalDateTime dtEnd) {
    return TimeSpan::Between(dtStart, dtEnd).TotalSeconds();
}

double GlobalTimer::GetTimeSpanSeconds(const std::string& dtStart, const std::string& dtEnd) {
    return GetTimeSpanSeconds(DTFromSring(dtStart), DTFromSring(dtEnd));
}

void GlobalTimer::RemoveTimerPrefs() const {
    RemoveTimerPrefs(name);
}

LocalDateTime GlobalTimer::DTFromSring(const std::string& dtString) {
    if (dtString.empty()) return LocalNow();
    const LocalDateTime fallback = LocalNow();
    const CustomProvider provider{std::string(CustomProvider::kInvariantCulture)};
    const DateTimeFormatInfo* format = provider.GetFormat(FormatRequest::DateTime);
    if (!format) {
        Log::Warn(dtString, "--> Conversion Not Supported");
        return fallback;
    }
    if (auto parsed = format->Parse(dtString)) return *parsed;
    Log::Warn(dtString, "--> Bad Format");
    return fallback;
}

bool GlobalTimer::Exist(const std::string& timerName) {
    return PlayerPrefs::HasKey(timerName + endTickSavePrefix) &&
           PlayerPrefs::HasKey(timerName + startTickSavePrefix) &&
           PlayerPrefs::HasKey(timerName + lastTickSavePrefix);
}

void GlobalTimer::RemoveTimerPrefs(const std::string& timerName) {
    for (const std::string* suffix : {&startTickSavePrefix, &endTickSavePrefix, &lastTickSavePrefix}) {
        const std::string key = timerName + *suffix;
        if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
    }
}

namespace {
LocalDateTime StoredTick(const std::string& timerName, const std::string& suffix) {
    if (!GlobalTimer::Exist(timerName)) return MinStampDateTime();
    return GlobalTimer::DTFromSring(PlayerPrefs::GetString(timerName + suffix));
}
}  // namespace

LocalDateTime GlobalTimer::GetLastTick(const std::string& timerName) {
    return StoredTick(timerName, lastTickSavePrefix);
}
LocalDateTime GlobalTimer::GetEndTick(const std::string& timerName) {
    return StoredTick(timerName, endTickSavePrefix);
}
LocalDateTime GlobalTimer::GetStartTick(const std::string& timerName) {
    return StoredTick(timerName, startTickSavePrefix);
}

}  // namespace qv
