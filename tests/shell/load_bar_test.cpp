// The loading bar's pace on its own: how the estimate follows a slow and a quick real load.

#include <gtest/gtest.h>

#include "presentation/shell/adaptive_load_bar.h"

namespace qv {
namespace {

// Runs the bar as the loader does when frames are finer than its waits; the estimate after each.
std::vector<float> RunBar(AdaptiveLoadBar& bar, float realProgress, int steps) {
    std::vector<float> estimates;
    float wait = 0.0f;
    for (int i = 0; i < steps; ++i) {
        wait = bar.Step(wait, realProgress);
        estimates.push_back(bar.apprLoadTime);
    }
    return estimates;
}

TEST(AdaptiveLoadBar, FillsInTwentyFiveStepsAndIsFinishedOnlyWhenTheSceneIsLoaded) {
    AdaptiveLoadBar bar;
    RunBar(bar, 0.9f, 24);
    EXPECT_FALSE(bar.Finished(0.9f));
    RunBar(bar, 0.9f, 1);
    EXPECT_FLOAT_EQ(bar.loadProgress, 1.0f);
    EXPECT_TRUE(bar.Finished(0.9f));
    EXPECT_FALSE(bar.Finished(0.6f)) << "a full bar still waits for the real load";
    RunBar(bar, 0.9f, 5);
    EXPECT_FLOAT_EQ(bar.loadProgress, 1.0f) << "never beyond full";
}

TEST(AdaptiveLoadBar, ASlowLoadGrowsTheEstimateByATenthPerStepUpToThreeSeconds) {
    AdaptiveLoadBar bar;
    const std::vector<float> e = RunBar(bar, 0.3f, 200);
    // Nothing is judged before half the first estimate has gone by.
    EXPECT_FLOAT_EQ(e[0], 0.25f);
    std::size_t first = 0;
    while (e[first] == 0.25f) ++first;
    EXPECT_GT(first, 5u);
    EXPECT_NEAR(e[first], 0.25f * 1.1f, 1e-6f);
    EXPECT_NEAR(e[first + 1], 0.25f * 1.1f * 1.1f, 1e-6f);
    for (float x : e) EXPECT_LE(x, 3.0f);
    EXPECT_FLOAT_EQ(e.back(), 3.0f);
    EXPECT_FALSE(bar.Finished(0.3f));
}

TEST(AdaptiveLoadBar, AQuickLoadShrinksTheEstimateToNoLessThanAFifthOfASecond) {
    AdaptiveLoadBar bar;
    const std::vector<float> e = RunBar(bar, 0.9f, 200);
    EXPECT_LT(e[24], 0.25f);
    for (float x : e) EXPECT_GE(x, 0.2f);
    EXPECT_FLOAT_EQ(e.back(), 0.2f);
}

TEST(AdaptiveLoadBar, ARealProgressOfExactlyOneHalfKeepsTheEstimate) {
    AdaptiveLoadBar bar;
    for (float x : RunBar(bar, 0.5f, 60)) EXPECT_FLOAT_EQ(x, 0.25f);
}

}  // namespace
}  // namespace qv
