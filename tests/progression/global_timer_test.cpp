/*
 * Checks a named countdown against a clock the tests move by hand and a store they can read and
 * damage. A timer built with a span writes start, end and last-tick stamps under its name, while
 * one built from the name alone picks up those stamps, as after a program restart. Time has no
 * effect until Update runs: it raises the tick events, then the end event, and an ended timer's
 * keys are gone from the store. Listeners therefore have to be added before the Update whose
 * events they should catch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/timers/global_timer.h"
#include "progression/timers/stamp_text.h"
#include "progression_fixture.h"

namespace qv {
namespace {

using testing::At;

// The two arguments of the end event: the length the timer was set to, and the time that had
// really gone by when the end was noticed. They differ when the clock jumps, for example 1200 and
// 3000 for a 20-minute timer first updated after 50 minutes.
struct Passed {
    double initTime = 0.0;
    double realTime = 0.0;
};

class GlobalTimerTest : public testing::ProgressionTest {
protected:
    // Records every TimePassedEvent of the timer.
    std::vector<Passed>& Record(GlobalTimer& t) {
        // Timers in one test share this list, and it is not cleared between them.
        t.TimePassedEvent.Add([this](double init, double real) { passed.push_back({init, real}); });
        return passed;
    }
    // Sets the clock to a point counted from kStart rather than moving it on, so it can also turn
    // time back between cases.
    void SetElapsedMs(std::int64_t ms) { rt.Clock().Set(LocalDateTime{kStart.ms + ms}); }
    // Reads the stamps from the store instead of the timer object, so it measures what a later
    // start of the program would find.
    double StoredLength(const std::string& name) {
        return GlobalTimer::GetTimeSpanSeconds(GlobalTimer::GetStartTick(name),
                                               GlobalTimer::GetEndTick(name));
    }
    std::vector<Passed> passed;
};

TEST_F(GlobalTimerTest, TwentyMinuteTimerRunsOutOnceAtTwelveHundredSeconds) {
    GlobalTimer timer("lifeinc", 0, 0, 20, 0);
    Record(timer);
    EXPECT_EQ(Prefs().GetString("lifeinc_startTick"), "03/07/2024 14:00:00");
    EXPECT_EQ(Prefs().GetString("lifeinc_endTick"), "03/07/2024 14:20:00");
    EXPECT_EQ(Prefs().GetString("lifeinc_lastTick"), "03/07/2024 14:00:00");
    EXPECT_DOUBLE_EQ(StoredLength("lifeinc"), 1200.0);

    int ticks = 0;
    timer.TickPassedSecondsEvent.Add([&](double) { ++ticks; });
    // Stops one second short: 1199 updates give 1199 ticks and leave the last stamp at 14:19:59.
    for (int s = 1; s < 1200; ++s) {
        Wait(1.0);
        timer.Update();
    }
    EXPECT_TRUE(passed.empty());
    EXPECT_EQ(ticks, 1199);
    EXPECT_EQ(Prefs().GetString("lifeinc_lastTick"), "03/07/2024 14:19:59");

    Wait(1.0);
    timer.Update();
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_DOUBLE_EQ(passed[0].initTime, 1200.0);
    EXPECT_DOUBLE_EQ(passed[0].realTime, 1200.0);
    EXPECT_TRUE(timer.IsTimePassed());
    EXPECT_FALSE(GlobalTimer::Exist("lifeinc"));

    // A finished timer stays silent, so the end is not announced twice.
    Wait(5.0);
    timer.Update();
    EXPECT_EQ(passed.size(), 1u);
}

TEST_F(GlobalTimerTest, ContinuedTimerCountsTheTimeTheProgramWasClosed) {
    { GlobalTimer started("lifeinc", 0, 0, 20, 0); }  // the program closes
    // 3000 s pass with no timer object alive; they can be counted because the start stamp is in
    // the store.
    Wait(50 * 60);
    ASSERT_TRUE(GlobalTimer::Exist("lifeinc"));

    GlobalTimer timer("lifeinc");
    Record(timer);
    std::vector<double> passedTicks;
    timer.TickPassedSecondsEvent.Add([&](double s) { passedTicks.push_back(s); });
    timer.Update();
    // Not a second had passed since the continued timer was made: no tick, but the end is past.
    EXPECT_TRUE(passedTicks.empty());
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_DOUBLE_EQ(passed[0].initTime, 1200.0);
    EXPECT_DOUBLE_EQ(passed[0].realTime, 3000.0);
}

TEST_F(GlobalTimerTest, ContinuedTimerTicksOnceAfterALongPauseAndEndsInTheSameUpdate) {
    GlobalTimer timer("daily", 0, 0, 20, 0);
    Record(timer);
    int ticks = 0;
    // A long pause gives one tick that carries the whole 3000 s, not 3000 ticks, so listeners must
    // not count ticks to measure time.
    timer.TickPassedSecondsEvent.Add([&](double s) {
        ++ticks;
        EXPECT_DOUBLE_EQ(s, 3000.0);
    });
    Wait(3000);
    timer.Update();
    EXPECT_EQ(ticks, 1);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_DOUBLE_EQ(passed[0].realTime, 3000.0);
}

TEST_F(GlobalTimerTest, SpanComponentsAreClampedBeforeTheLengthIsTaken) {
    struct Case {
        float days, hours, minutes, seconds;
        double length;
    };
    const Case cases[] = {
        {0, 30, 0, 0, 24 * 3600.0},     // hours cut to 24
        {0, 0, 90, 0, 3600.0},          // minutes cut to 60
        {0, 0, 0, 75, 60.0},            // seconds cut to 60
        {400, 0, 0, 0, 400 * 86400.0},  // days have no upper bound
        {1, 2, 3, 4, 93784.0},          // all four add up
        {-1, -2, -3, -4, 0.0},          // negatives count as 0
    };
    for (const Case& c : cases) {
        // Each case reuses the same name, so the constructor also has to replace the stamps of the
        // case before.
        GlobalTimer timer("clamp", c.days, c.hours, c.minutes, c.seconds);
        EXPECT_DOUBLE_EQ(GlobalTimer::GetTimeSpanSeconds(timer.StartDT(), timer.EndDT()), c.length)
            << c.days << " " << c.hours << " " << c.minutes << " " << c.seconds;
        EXPECT_DOUBLE_EQ(StoredLength("clamp"), c.length);
    }
}

TEST_F(GlobalTimerTest, ZeroLengthTimerRunsOutOnItsFirstUpdate) {
    // The negative day counts as 0, so start and end are the same moment and the first Update is
    // already at the end.
    GlobalTimer timer("zero", -1, 0, 0, 0);
    Record(timer);
    timer.Update();
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_DOUBLE_EQ(passed[0].initTime, 0.0);
}

TEST_F(GlobalTimerTest, ATimerExistsOnlyWithAllThreeKeys) {
    for (const std::string suffix : {"_startTick", "_endTick", "_lastTick"}) {
        { GlobalTimer t("quest", 0, 1, 0, 0); }
        ASSERT_TRUE(GlobalTimer::Exist("quest"));
        // One missing key is enough: both getters then return the minimum stamp, even the one
        // whose own key is still there.
        Prefs().DeleteKey("quest" + suffix);
        EXPECT_FALSE(GlobalTimer::Exist("quest")) << suffix;
        EXPECT_EQ(GlobalTimer::GetEndTick("quest"), MinStampDateTime()) << suffix;
        EXPECT_EQ(GlobalTimer::GetStartTick("quest"), MinStampDateTime()) << suffix;

        // A continued timer without its keys stays inert instead of counting from nothing.
        GlobalTimer continued("quest");
        EXPECT_FALSE(continued.IsValid());
        Record(continued);
        // Two hours is past the one-hour length, so a timer that still counted would have ended
        // here.
        Wait(7200);
        continued.Update();
        EXPECT_TRUE(passed.empty()) << suffix;
    }
}

TEST_F(GlobalTimerTest, NewTimerReplacesAndRemoveDeletesTheStoredKeys) {
    { GlobalTimer first("quest", 0, 1, 0, 0); }
    // The second timer starts at 14:10, so its stamps cannot be mistaken for those of the first.
    Wait(600);
    GlobalTimer second("quest", 0, 0, 5, 0);
    EXPECT_EQ(GlobalTimer::GetStartTick("quest"), At(2024, 3, 7, 14, 10, 0));
    EXPECT_EQ(GlobalTimer::GetEndTick("quest"), At(2024, 3, 7, 14, 15, 0));
    second.RemoveTimerPrefs();
    EXPECT_FALSE(Prefs().HasKey("quest_startTick"));
    EXPECT_FALSE(Prefs().HasKey("quest_endTick"));
    EXPECT_FALSE(Prefs().HasKey("quest_lastTick"));
}

TEST_F(GlobalTimerTest, TicksComeAtMostOncePerSecond) {
    GlobalTimer timer("t", 0, 0, 20, 0);
    int ticks = 0;
    timer.TickRestSecondsEvent.Add([&](double) { ++ticks; });
    Wait(0.5);
    timer.Update();
    EXPECT_EQ(ticks, 0);
    EXPECT_DOUBLE_EQ(timer.DTimeSec(), 0.5);
    Wait(0.5);
    timer.Update();
    EXPECT_EQ(ticks, 1);
    // Counted from the last tick at 1.0 s, this is one millisecond too little for another.
    Wait(0.999);
    timer.Update();
    EXPECT_EQ(ticks, 1);
}

// Passed time rounds the fraction of a second on its own and then adds it to the whole seconds. At
// 1500 ms that is 1 + 0 = 1, although 1.5 rounded as one number to even would give 2.
TEST_F(GlobalTimerTest, PassedSecondsRoundHalfToEvenAndTheRestCountsDownInWholeSeconds) {
    struct Case {
        std::int64_t elapsedMs;
        float passedSeconds;
        int restMinutes;
        float restSeconds;
    };
    // A 61-second timer ticked once after elapsedMs. The rest is rounded up to whole seconds, so a
    // countdown never reads 0:60 (the rounding to the nearest second did).
    const Case cases[] = {
        {1500, 1.0f, 1, 0.0f},   // 500 ms adds nothing; rest 59.500 s reads 1:00
        {1501, 2.0f, 1, 0.0f},   // 501 ms adds one; rest 59.499 s reads 1:00
        {1300, 1.0f, 1, 0.0f},   // rest 59.7 s reads 1:00
        {2000, 2.0f, 0, 59.0f},  // rest 59 s exactly
        {2001, 2.0f, 0, 59.0f},  // rest 58.999 s
    };
    for (const Case& c : cases) {
        // The clock goes back to the start first, so the new timer's start stamp is the zero from
        // which elapsedMs counts.
        SetElapsedMs(0);
        GlobalTimer timer("round", 0, 0, 1, 1);
        SetElapsedMs(c.elapsedMs);
        timer.Update();
        int d = -1, h = -1, m = -1;
        float s = -1;
        timer.PassedTime(d, h, m, s);
        EXPECT_EQ(s, c.passedSeconds) << c.elapsedMs;
        EXPECT_EQ(m, 0);
        timer.RestTime(d, h, m, s);
        EXPECT_EQ(m, c.restMinutes) << c.elapsedMs;
        EXPECT_EQ(s, c.restSeconds) << c.elapsedMs;
    }
}

TEST_F(GlobalTimerTest, RestComponentsNeverGoBelowZero) {
    GlobalTimer timer("late", 0, 0, 0, 2);
    // The values start at -9 so that a zero can come from nowhere but the event. At the update the
    // two-second timer is 10803 s overdue, and each part must still read 0.
    int restDays = -9, restHours = -9, restMinutes = -9;
    float restSeconds = -9;
    timer.TickRestDaysHourMinSecEvent.Add([&](int d, int h, int m, float s) {
        restDays = d;
        restHours = h;
        restMinutes = m;
        restSeconds = s;
    });
    Wait(3 * 3600 + 5);
    timer.Update();
    EXPECT_EQ(restDays, 0);
    EXPECT_EQ(restHours, 0);
    EXPECT_EQ(restMinutes, 0);
    EXPECT_EQ(restSeconds, 0.0f);
}

TEST_F(GlobalTimerTest, DamagedStampsReadAsNow) {
    // Out-of-range numbers and even one trailing space make a stamp unreadable. The clock stands
    // still, so the fallback can be compared exactly.
    for (const std::string text : {"", "yesterday", "13/45/2024 99:99:99", "03/07/2024 14:05:09 "})
        EXPECT_EQ(GlobalTimer::DTFromSring(text), rt.Clock().Now()) << text;
    EXPECT_EQ(GlobalTimer::DTFromSring("03/07/2024 14:05:09"), At(2024, 3, 7, 14, 5, 9));
    // Stamps are month first: these two are one day apart, not one month.
    EXPECT_DOUBLE_EQ(GlobalTimer::GetTimeSpanSeconds("03/07/2024 14:05:09", "03/08/2024 14:05:09"), 86400.0);
}

TEST_F(GlobalTimerTest, ContinuedTimerWithDamagedEndRunsOutAtOnce) {
    { GlobalTimer t("broken", 0, 1, 0, 0); }
    // A damaged key still exists, so unlike a timer with a missing key this one is valid. Its end
    // reads as the current time, which has already been reached.
    Prefs().SetString("broken_endTick", "garbage");
    GlobalTimer timer("broken");
    Record(timer);
    timer.Update();
    EXPECT_EQ(passed.size(), 1u);
}

}  // namespace
}  // namespace qv
