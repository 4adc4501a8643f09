/*
 * Runs a GlobalTimer while the profile has infinite life. Start and Update try to connect to the
 * profile until it has loaded; after that, its start event builds a fresh countdown and its end
 * event halts the ticking through isWork. Each tick refreshes the rest fields, and the run-out
 * ends the period in the profile.
 */
#include "progression/lives/infinite_life_timer.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "progression/timers/global_timer.h"
#include "progression/timers/time_span.h"

namespace qv {

InfiniteLifeTimer::~InfiniteLifeTimer() = default;

InfiniteLifeTimer* InfiniteLifeTimer::Instance() {
    return CurrentService<InfiniteLifeTimer>();
}

void InfiniteLifeTimer::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        // Start and Update test this flag, so a second instance neither connects to the profile
        // nor ticks.
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void InfiniteLifeTimer::OnDestroy() {
    profile_.Disconnect();
}

void InfiniteLifeTimer::Start() {
    isWork = false;
    if (!duplicate_) TryConnect();
}

void InfiniteLifeTimer::Update() {
    if (duplicate_) return;
    if (!profile_.Connected() && !TryConnect()) return;
    if (!isWork || !gTimer) return;
    // This local owner keeps the timer alive through its own Update, even if a handler called from
    // there replaces gTimer by way of StartCountdown.
    const std::shared_ptr<GlobalTimer> running = gTimer;
    running->Update();
}

bool InfiniteLifeTimer::TryConnect() {
    MatchPlayer* profile = MatchPlayer::Instance();
    if (!profile || !profile->Loaded()) return false;
    profile_.Bind(profile);
    profile_.Add(profile->StartInfiniteLifeEvent, [this] { StartCountdown(); });
    profile_.Add(profile->EndInfiniteLifeEvent, [this] { isWork = false; });
    // A period that began before the handlers were added sends them no start event, so it is
    // picked up here.
    if (profile->HasInfiniteLife()) StartCountdown();
    return true;
}

void InfiniteLifeTimer::StartCountdown() {
    MatchPlayer* profile = profile_.Profile();
    if (!profile) return;
    if (debug) Log::Debug("start new");
    // Whole seconds, rounded up: a countdown that ended before the stored stamp would find the
    // period still running and leave it without anybody to end it.
    TimeSpan rest = profile->GetInfLifeTimeRest();
    // For example, 1200 ms becomes 2000, 2000 stays as it is, and zero or less becomes 0.
    rest.ms = rest.ms <= 0 ? 0 : (rest.ms + 999) / 1000 * 1000;
    gTimer = std::make_shared<GlobalTimer>(
        lifeInfTimerName, static_cast<float>(rest.Days()), static_cast<float>(rest.Hours()),
        static_cast<float>(rest.Minutes()), static_cast<float>(rest.Seconds()));
    gTimer->TickRestDaysHourMinSecEvent.Add(
        [this](int d, int h, int m, float s) { TickRestHandler(d, h, m, s); });
    gTimer->TimePassedEvent.Add([this](double, double) { TimePassedHandler(); });
    isWork = true;
}

void InfiniteLifeTimer::TickRestHandler(int days, int hours, int minutes, float seconds) {
    restDays = static_cast<float>(days);
    restHours = static_cast<float>(hours);
    restMinutes = static_cast<float>(minutes);
    restSeconds = seconds;
}

void InfiniteLifeTimer::TimePassedHandler() {
    // Cleared before the profile is told: a countdown started during that call sets isWork again,
    // and clearing it afterwards would freeze the new one.
    isWork = false;
    if (MatchPlayer* profile = profile_.Profile()) profile->EndInfiniteLife();
}

}  // namespace qv
