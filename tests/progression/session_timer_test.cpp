/*
 * Checks two countdowns: a plain timer that is fed clock readings by hand, and a component that
 * runs on the runtime's game time. In the plain tests each result follows from the differences
 * between the readings passed to Update, and Recorder collects the events those calls raise. The
 * component tests step the fixture's runtime instead and count how often the end event fires.
 */
#include <gtest/gtest.h>

#include <vector>

#include "progression/timers/session_local_timer.h"
#include "progression_fixture.h"
#include "toolkit/timers/session_timer.h"

namespace qv {
namespace {

// The handlers capture this, so a Recorder must stay in place while its timer can still raise
// events; a copy would leave them writing to the first object.
struct Recorder {
    explicit Recorder(SessionTimer& t) {
        t.TickPassedFullSecondsEvent.Add([this](float s) { passedTicks.push_back(s); });
        t.TickRestFullSecondsEvent.Add([this](float s) { restTicks.push_back(s); });
        t.TimePassedEvent.Add([this] { ++ended; });
    }
    std::vector<float> passedTicks;
    std::vector<float> restTicks;
    int ended = 0;
};

TEST(SessionTimer, ThirtySecondsTickOnceEachAndEndOnce) {
    SessionTimer timer(30);
    Recorder rec(timer);
    timer.Start();
    // Readings run from 0.0 to 30.5; the extra half second carries the countdown past 30 whatever
    // the float rounding of 0.1 does.
    for (int i = 0; i <= 305; ++i) timer.Update(static_cast<float>(i) * 0.1f);

    std::vector<float> expected;
    // Both ends count, 0 and 30, so a 30-second countdown gives 31 ticks.
    for (int s = 0; s <= 30; ++s) expected.push_back(static_cast<float>(s));
    EXPECT_EQ(rec.passedTicks, expected);
    EXPECT_EQ(rec.restTicks.front(), 30.0f);
    EXPECT_EQ(rec.restTicks.back(), 0.0f);
    EXPECT_EQ(rec.ended, 1);
    EXPECT_TRUE(timer.IsTimePassed());

    for (int i = 306; i < 400; ++i) timer.Update(static_cast<float>(i) * 0.1f);
    EXPECT_EQ(rec.passedTicks.size(), expected.size());
    EXPECT_EQ(rec.ended, 1);
}

TEST(SessionTimer, WaitsForStartAndDoesNotCountPausedTime) {
    SessionTimer timer(10);
    Recorder rec(timer);
    timer.Update(0.0f);
    timer.Update(4.0f);  // not started yet
    EXPECT_EQ(timer.PassedTime(), 0.0f);
    EXPECT_EQ(rec.passedTicks, std::vector<float>{0.0f});  // the first update announces the start values

    timer.Start();
    // Time counts from the last reading before Start: 7 - 4 = 3.
    timer.Update(7.0f);
    EXPECT_EQ(timer.PassedTime(), 3.0f);
    timer.Pause();
    timer.Update(50.0f);
    timer.Update(100.0f);
    timer.Start();
    // Paused updates still move the reference, so only 102 - 100 = 2 joins the earlier 3.
    timer.Update(102.0f);
    EXPECT_EQ(timer.PassedTime(), 5.0f);
    EXPECT_EQ(rec.ended, 0);
    timer.Update(107.5f);
    EXPECT_EQ(rec.ended, 1);
}

TEST(SessionTimer, RestartCountsAgainFromZero) {
    SessionTimer timer(2);
    Recorder rec(timer);
    timer.Start();
    timer.Update(0.0f);
    timer.Update(3.0f);
    ASSERT_EQ(rec.ended, 1);
    timer.Start();  // a countdown that has run out stays paused
    timer.Update(4.0f);
    EXPECT_EQ(rec.ended, 1);

    timer.Restart();
    // Unlike Start, Restart takes its zero from the next reading: 10 gives 0, and 12 reaches the
    // 2-second limit.
    timer.Update(10.0f);
    EXPECT_EQ(timer.PassedTime(), 0.0f);
    timer.Update(12.0f);
    EXPECT_EQ(rec.ended, 2);
}

TEST(SessionTimer, TimeCanBeAddedOnlyBeforeTheEnd) {
    SessionTimer timer(5);
    timer.AddTimeSpan(10);
    timer.AddTimeSpan(-3);  // never shortens
    EXPECT_EQ(timer.InitTime(), 15.0f);
    timer.Start();
    timer.Update(0.0f);
    timer.Update(20.0f);
    // The reading of 20 is past the 15-second length, so this addition is ignored and the length
    // stays 15.
    timer.AddTimeSpan(10);
    EXPECT_EQ(timer.InitTime(), 15.0f);
    EXPECT_EQ(SessionTimer(-4).InitTime(), 0.0f);
}

TEST(SessionTimer, RemainingTimeSplitsIntoComponents) {
    SessionTimer timer(90061.5f);  // 1 day, 1 hour, 1 minute, 1.5 seconds
    timer.Update(0.0f);
    int d = 0, h = 0, m = 0;
    float s = 0;
    timer.GetRestTime(d, h, m, s);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 1);
    EXPECT_FLOAT_EQ(s, 1.5f);
}

class SessionLocalTimerTest : public testing::ProgressionTest {};

TEST_F(SessionLocalTimerTest, RunsOnGameTimeAndRestartsWhenAsked) {
    GameObject& g = rt.CreateObject("timer");
    auto* t = g.AddComponent<SessionLocalTimer>(
        SessionLocalTimerSettings{.seconds = 2.0f, .autoRestart = true, .autoStart = true});
    int ends = 0;
    t->TimePassedEvent.Add([&] { ++ends; });
    EXPECT_EQ(SessionLocalTimer::Instance(), t);
    // Rounds end near 2, 4 and 6 seconds; the fourth is still running at 7.5.
    for (int i = 0; i < 30; ++i) rt.Step(0.25f);  // 7.5 s of game time
    EXPECT_EQ(ends, 3);

    rt.GetTime().timeScale = 0.0f;  // game time stands still
    for (int i = 0; i < 30; ++i) rt.Step(0.25f);
    EXPECT_EQ(ends, 3);
}

TEST_F(SessionLocalTimerTest, WithoutAutoStartItWaitsForStartTimer) {
    GameObject& g = rt.CreateObject("timer");
    auto* t = g.AddComponent<SessionLocalTimer>(SessionLocalTimerSettings{.seconds = 1.0f});
    int ends = 0;
    t->TimePassedEvent.Add([&] { ++ends; });
    for (int i = 0; i < 10; ++i) rt.Step(0.25f);
    EXPECT_EQ(ends, 0);
    t->StartTimer();
    for (int i = 0; i < 10; ++i) rt.Step(0.25f);
    EXPECT_EQ(ends, 1);
}

TEST_F(SessionLocalTimerTest, SecondSingletonDestroysItself) {
    GameObject& a = rt.CreateObject("a");
    auto* first = a.AddComponent<SessionLocalTimer>(SessionLocalTimerSettings{.singleTon = true});
    GameObject& b = rt.CreateObject("b");
    b.AddComponent<SessionLocalTimer>(SessionLocalTimerSettings{.singleTon = true});
    // The duplicate is looked up after a frame has run; the first timer must remain the instance.
    rt.Step(0.1f);
    EXPECT_EQ(SessionLocalTimer::Instance(), first);
    EXPECT_EQ(rt.Find("b"), nullptr);
}

}  // namespace
}  // namespace qv
