/*
 * Checks integer counters that run towards a target on top of the tween pool, and the rounding
 * they show on the way. The counter divides the distance by the speed to get a duration, then
 * clamps it between its minimum and maximum time. Tests that need a known progress set both limits
 * to the same value, which makes the speed irrelevant.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "toolkit/tween/tween_int_value.h"
#include "tween_fixture.h"

namespace qv {
namespace {

using CounterTween = testing::TweenTest;

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        long double x;
        long double expected;
    };
    // The last case may come out as negative zero, which still compares equal to 0.
    const Case cases[] = {{2.5L, 2.0L}, {3.5L, 4.0L}, {-2.5L, -2.0L}, {-3.5L, -4.0L},
                          {0.5L, 0.0L}, {2.4L, 2.0L}, {2.6L, 3.0L},   {-0.4L, 0.0L}};
    for (const Case& k : cases) EXPECT_EQ(RoundHalfToEven(k.x), k.expected) << static_cast<double>(k.x);
}

TEST_F(CounterTween, IntermediateValuesRoundHalvesToEven) {
    struct Case {
        int difference;
        int expectedAtHalf;
    };
    // An odd difference puts the midpoint on a half: 5 gives 2.5 and shows 2, while 7 gives 3.5
    // and shows 4.
    for (Case k : {Case{5, 2}, Case{7, 4}, Case{-5, -2}, Case{3, 2}}) {
        std::vector<int> shown;
        TweenIntValue counter(nullptr, 100, 1.0f, 1.0f, false, [&](int v) { shown.push_back(v); });
        counter.Tween(100 + k.difference, 1);
        Frames(2, 0.25f);  // 1 s tween: progress 0.25, then 0.5
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1], 100 + k.expectedAtHalf) << k.difference;
        Frames(2, 0.25f);
        EXPECT_EQ(counter.value, 100 + k.difference);
        EXPECT_EQ(shown.back(), 100 + k.difference);
    }
}

TEST_F(CounterTween, SlowSpeedIsFlooredToOnePerSecondThenClampedToTheMaximum) {
    TweenIntValue counter(nullptr, 100, 0.5f, 3.0f, false, nullptr);
    // Speed 0 counts as 1, so a distance of 50 would take 50 s and is cut to 3 s. After 11 frames,
    // 2.75 s, the counter is near 145.8.
    counter.Tween(150, 0);
    Frames(11, 0.25f);
    EXPECT_LT(counter.value, 150);
    EXPECT_GT(counter.value, 140);
    Frames(1, 0.25f);
    EXPECT_EQ(counter.value, 150);
}

TEST_F(CounterTween, FastSpeedIsClampedToTheMinimum) {
    TweenIntValue counter(nullptr, 0, 0.5f, 3.0f, false, nullptr);
    // 10 / 1000 is 0.01 s, raised to the 0.5 s minimum, so one frame covers half the way.
    counter.Tween(10, 1000);
    Frames(1, 0.25f);
    EXPECT_EQ(counter.value, 5);
    Frames(1, 0.25f);
    EXPECT_EQ(counter.value, 10);
}

TEST_F(CounterTween, LimitsAreMadeSane) {
    // The negative maximum becomes 0, and the minimum may not exceed it, so 5 becomes 0 too.
    TweenIntValue counter(nullptr, 0, 5.0f, -1.0f, false, nullptr);
    EXPECT_EQ(counter.maxTweenTime, 0.0f);
    EXPECT_EQ(counter.minTweenTime, 0.0f);
    TweenIntValue other(nullptr, 0, -2.0f, 4.0f, false, nullptr);
    EXPECT_EQ(other.minTweenTime, 0.0f);
    EXPECT_EQ(other.maxTweenTime, 4.0f);
}

TEST_F(CounterTween, OnlyPositiveShowsDecreasesAtOnce) {
    std::vector<int> shown;
    TweenIntValue counter(nullptr, 50, 0.5f, 3.0f, true, [&](int v) { shown.push_back(v); });
    counter.Tween(20, 10);
    EXPECT_EQ(counter.value, 20);
    EXPECT_EQ(shown, std::vector<int>{20});
    // An equal target is not an increase either, so it is reported again without a tween.
    counter.Tween(20, 10);
    EXPECT_EQ(shown, (std::vector<int>{20, 20}));
}

TEST_F(CounterTween, NewTargetContinuesFromTheValueReached) {
    TweenIntValue counter(nullptr, 0, 1.0f, 1.0f, false, nullptr);
    counter.Tween(100, 1);
    Frames(2, 0.25f);
    EXPECT_EQ(counter.value, 50);
    counter.Tween(0, 1);
    EXPECT_EQ(counter.value, 50);  // the cancel reports the progress already reached
    // The new tween takes its own full second from 50 to 0, so half of it gives 25.
    Frames(2, 0.25f);
    EXPECT_EQ(counter.value, 25);
    Frames(2, 0.25f);
    EXPECT_EQ(counter.value, 0);
}

TEST_F(CounterTween, LongCounterCoversTheWholeRange) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t last = 0;
    TweenLongValue counter(nullptr, Limits::min(), 1.0f, 1.0f, false, [&](std::int64_t v) { last = v; });
    // The distance is 2^64 - 1, which does not fit a signed 64-bit integer, so the counter cannot
    // compute it in its own type.
    counter.Tween(Limits::max(), Limits::max());
    Frames(2, 0.25f);
    EXPECT_EQ(last, 0);  // min + 2^63: half of 2^64 - 1, rounded to even
    Frames(2, 0.25f);
    EXPECT_EQ(last, Limits::max());
}

TEST_F(CounterTween, DestroyedCounterStopsItsTween) {
    int calls = 0;
    auto counter = std::make_unique<TweenIntValue>(nullptr, 0, 1.0f, 1.0f, false, [&](int) { ++calls; });
    counter->Tween(10, 1);
    // The callback would still be called for five frames if the tween outlived the counter.
    counter.reset();
    Frames(5, 0.25f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace qv
