// An animation played now and then: the rhythm of plays and pauses, and what happens without a
// controller or when the object goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects_fixture.h"
#include "platform/game_object.h"
#include "platform/time_state.h"
#include "presentation/effects/animation_controller.h"
#include "presentation/effects/play_animation_random_time.h"

namespace qv {
namespace {

// A fake controller on the same object records what the player asks of it: the time, state and
// layer of each Play, and whether it was enabled then. The player reads the state's length back
// from it to know when a play ends and the pause begins. Setting a lower and an upper bound to the
// same value takes the chance out of the timing, so the recorded times can be checked to within a
// frame or two.
class FakeAnimator final : public Component, public IAnimationController {
public:
    float length = 0.5f;
    std::vector<double> playTimes;
    std::string lastState;
    int lastLayer = -1;
    bool playing = false;
    bool enabledWhilePlaying = true;

    void Play(const std::string& stateName, int layerIndex) override {
        playTimes.push_back(Time::time());
        lastState = stateName;
        lastLayer = layerIndex;
        playing = true;
        // Once false this stays false, so a single play on a disabled controller is enough to fail
        // the check at the end.
        enabledWhilePlaying &= Enabled();
    }
    void Pause() override { playing = false; }
    float CurrentStateLength(int) const override { return length; }
};

using PlayAnimationTest = testing_effects::EffectsTest;

TEST_F(PlayAnimationTest, EqualBoundsGiveAFixedRhythmOfPlaysAndPauses) {
    GameObject& g = rt.CreateObject("shiny");
    auto* animator = g.AddComponent<FakeAnimator>();
    auto* player = g.AddComponent<PlayAnimationRandomTime>();
    player->firstPlayMinTime = player->firstPlayMaxTime = 1.0f;
    player->minTimeSpan = player->maxTimeSpan = 0.25f;
    player->stateName = "shine";
    player->layerIndex = 1;
    Seconds(0.5f);
    EXPECT_FALSE(animator->Enabled()) << "held until the first play";
    // In whole frames the two waits make 118, about 3.69 s. Plays start near 1.0, 1.75, 2.5 and
    // 3.25 s, and a fifth would come only near 4.0 s.
    Seconds(3.2f);

    ASSERT_EQ(animator->playTimes.size(), 4u);
    EXPECT_NEAR(animator->playTimes[0], 1.0, 2 * testing_effects::kFrame);
    // Each play lasts the state's 0.5 s, then 0.25 s of pause.
    for (std::size_t i = 1; i < animator->playTimes.size(); ++i)
        EXPECT_NEAR(animator->playTimes[i] - animator->playTimes[i - 1], 0.75, testing_effects::kFrame);
    EXPECT_EQ(animator->lastState, "shine");
    EXPECT_EQ(animator->lastLayer, 1);
    EXPECT_TRUE(animator->enabledWhilePlaying);
}

TEST_F(PlayAnimationTest, BadBoundsAreClampedAndAMissingControllerOnlyWaits) {
    GameObject& g = rt.CreateObject("plain");
    auto* player = g.AddComponent<PlayAnimationRandomTime>();
    // Both bounds are negative and the upper lies below the lower. Both end up at 0, which makes
    // the first play due at once.
    player->firstPlayMinTime = -2.0f;
    player->firstPlayMaxTime = -3.0f;
    player->minTimeSpan = player->maxTimeSpan = 0.5f;
    Frames(2);
    EXPECT_EQ(player->firstPlayMinTime, 0.0f);
    EXPECT_EQ(player->firstPlayMaxTime, 0.0f);
    EXPECT_EQ(player->PlayCount(), 1) << "first play at once";
    // Without a controller a play has no length, so only the 0.5 s pause separates the counts:
    // about 0, 0.5 and 1.0 s. The 37 frames run by then end near 1.16 s, before a fourth.
    Seconds(1.1f);
    EXPECT_EQ(player->PlayCount(), 3) << "then every half second, nothing to play";
}

TEST_F(PlayAnimationTest, RemovingThePlayerStopsPlayback) {
    GameObject& g = rt.CreateObject("shiny");
    auto* animator = g.AddComponent<FakeAnimator>();
    // Far longer than the test runs, so the state cannot end by itself and only the removal can
    // stop it.
    animator->length = 10.0f;
    auto* player = g.AddComponent<PlayAnimationRandomTime>();
    Frames(3);
    ASSERT_TRUE(animator->playing);
    // Only the player component is destroyed. The animator and its object live on, so its flag can
    // still be read.
    rt.DestroyImmediate(player);
    EXPECT_FALSE(animator->playing);
}

}  // namespace
}  // namespace qv
