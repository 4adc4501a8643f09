#include "progression/lives/life_inc_timer.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "progression/timers/global_timer.h"
#include "progression/timers/time_span.h"

namespace qv {

namespace {
// However long the program was closed, a refill never hands out more than this at once (the
// profile caps the lives anyway); it keeps the count far from integer overflow.
constexpr double kMaxLivesPerRefill = 1000.0;
}  // namespace

LifeIncTimer::~LifeIncTimer() = default;

LifeIncTimer* LifeIncTimer::Instance() {
    return CurrentService<LifeIncTimer>();
}

void LifeIncTimer::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void LifeIncTimer::OnDestroy() {
    profile_.Disconnect();
}

void LifeIncTimer::Start() {
    if (!duplicate_) TryConnect();
}

void LifeIncTimer::Update() {
    if (duplicate_) return;
    if (!profile_.Connected() && !TryConnect()) return;
    if (!isWork || !gTimer) return;
    // The run-out handler may replace gTimer while the old one is still inside its Update.
    const std::shared_ptr<GlobalTimer> running = gTimer;
    running->Update();
}

// The profile has to exist and have loaded before the refill can judge the lives; until then the
// timer waits frame by frame.
bool LifeIncTimer::TryConnect() {
    MatchPlayer* profile = MatchPlayer::Instance();
    if (!profile || !profile->Loaded()) return false;
    profile_.Bind(profile);
    profile_.Add(profile->ChangeLifeEvent, [this](int count) { ChangeLifeHandler(count); });
    profile_.Add(profile->StartInfiniteLifeEvent, [this] { StartInfiniteLifeHandler(); });
    profile_.Add(profile->EndInfiniteLifeEvent, [this] { EndInfiniteLifeHandler(); });
    StartAtLaunch(*profile);
    return true;
}

void LifeIncTimer::StartAtLaunch(MatchPlayer& profile) {
    if (!NeedsCountdown(profile)) return;
    if (countGlobalTime && GlobalTimer::Exist(lifeIncTimerName))
        ContinueCountdown();
    else
        StartFullCountdown();
}

bool LifeIncTimer::NeedsCountdown(const MatchPlayer& profile) const {
    return !profile.HasInfiniteLife() && BelowThreshold(profile.Life()) && !isWork;
}

bool LifeIncTimer::BelowThreshold(int lives) const {
    return static_cast<long long>(lives) < static_cast<long long>(incIfLessThan);
}

double LifeIncTimer::SecondsPerLife() const {
    return std::max(1, lifeIncTime) * 60.0;
}

// ---------------------------------------------------------------- countdowns

void LifeIncTimer::StartFullCountdown() {
    if (debug) Log::Debug("start new");
    const TimeSpan span = TimeSpan::FromSeconds(SecondsPerLife());
    Watch(std::make_shared<GlobalTimer>(lifeIncTimerName, static_cast<float>(span.Days()),
                                        static_cast<float>(span.Hours()), static_cast<float>(span.Minutes()),
                                        static_cast<float>(span.Seconds())));
}

void LifeIncTimer::StartPartialCountdown(int secondsLeft) {
    if (debug) Log::Debug("start new not full");
    const TimeSpan span = TimeSpan::FromSeconds(secondsLeft);
    Watch(std::make_shared<GlobalTimer>(lifeIncTimerName, static_cast<float>(span.Days()),
                                        static_cast<float>(span.Hours()), static_cast<float>(span.Minutes()),
                                        static_cast<float>(span.Seconds())));
}

void LifeIncTimer::ContinueCountdown() {
    Watch(std::make_shared<GlobalTimer>(lifeIncTimerName));
}

void LifeIncTimer::Watch(std::shared_ptr<GlobalTimer> timer) {
    gTimer = std::move(timer);
    // The timer belongs to this component, so the handlers never outlive it.
    gTimer->TickRestDaysHourMinSecEvent.Add(
        [this](int d, int h, int m, float s) { TickRestHandler(d, h, m, s); });
    gTimer->TimePassedEvent.Add(
        [this](double initTime, double realTime) { TimePassedHandler(initTime, realTime); });
    isWork = true;
}

// The dropped timer's stored keys stay; the next countdown of the same name replaces them.
void LifeIncTimer::Stop() {
    isWork = false;
    restDays = restHours = restMinutes = restSeconds = 0.0f;
}

// ---------------------------------------------------------------- handlers

void LifeIncTimer::TickRestHandler(int days, int hours, int minutes, float seconds) {
    restDays = static_cast<float>(days);
    restHours = static_cast<float>(hours);
    restMinutes = static_cast<float>(minutes);
    restSeconds = seconds;
    TickRestDaysHourMinSecEvent(days, hours, minutes, seconds);
}

void LifeIncTimer::TimePassedHandler(double initTime, double realTime) {
    Log::Debug("Time Passed event : ", initTime, " : ", realTime);
    const double a = SecondsPerLife();
    double rest = 0.0;
    const std::shared_ptr<GlobalTimer> ranOut = gTimer;
    if (MatchPlayer* profile = profile_.Profile(); profile && BelowThreshold(profile->Life())) {
        int count = 1;
        if (realTime > a) {
            const double whole = std::min(std::trunc(realTime / a), kMaxLivesPerRefill);
            count = static_cast<int>(whole);
            rest = std::max(0.0, realTime - a * whole);
        }
        profile->AddLifes(count);
    }
    TimePassedEvent();

    MatchPlayer* profile = profile_.Profile();
    if (profile && BelowThreshold(profile->Life())) {
        // Time already spent towards the next life counts for it.
        if (rest > 1.0)
            StartPartialCountdown(static_cast<int>(std::trunc(a - rest)));
        else
            StartFullCountdown();
    } else if (gTimer == ranOut && isWork) {
        // Nothing new to count: do not stay "working" on a countdown that has run out.
        Stop();
    }
}

void LifeIncTimer::ChangeLifeHandler(int count) {
    if (debug) Log::Debug("change life by timer");
    if (BelowThreshold(count)) {
        if (!isWork) StartFullCountdown();
    } else if (isWork) {
        Stop();
        if (debug) Log::Debug("timer stop");
    }
}

void LifeIncTimer::StartInfiniteLifeHandler() {
    Stop();
}

void LifeIncTimer::EndInfiniteLifeHandler() {
    if (MatchPlayer* profile = profile_.Profile(); profile && NeedsCountdown(*profile)) StartFullCountdown();
}

}  // namespace qv
