// The lives display shows the refill countdown, and the infinite-life countdown while one runs.

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/life_gui_controller.h"
#include "progression/lives/infinite_life_timer.h"
#include "progression/lives/life_inc_timer.h"
#include "tests/progression/progression_fixture.h"

namespace qv {
namespace {

// Checks which countdown the lives display shows with both life timers running beside the profile.
// The test first lets the refill countdown run, then starts an infinite life and expects the count
// to give way to the icon. Profile, timers and display work in one runtime and move on with its
// frames.
class LifeCountdown : public testing::ProgressionTest {
protected:
    // A quarter second is exact in binary, so the sum does not drift: 5 s are 20 frames.
    void RunFor(double seconds, float frame = 0.25f) {
        for (double t = 0; t < seconds; t += frame) rt.Step(frame);
    }
};

TEST_F(LifeCountdown, RefillThenInfiniteLifeCountdowns) {
    // Stored before the profile is created, because the profile takes its number of lives from
    // there.
    Prefs().SetInt("qvbubbles_life", 2);
    MatchPlayer& profile = AddProfile();
    GameObject& timers = rt.CreateObject("lives timers");
    timers.AddComponent<LifeIncTimer>();
    timers.AddComponent<InfiniteLifeTimer>();
    GameObject& g = rt.CreateObject("Lives");
    auto* lives = g.AddComponent<LifeGUIController>();
    lives->lifesGroup = &rt.CreateObject("group", &g);
    lives->lifesText = rt.CreateObject("count", lives->lifesGroup.Get()).AddComponent<UIText>();
    lives->timerText = rt.CreateObject("timer", lives->lifesGroup.Get()).AddComponent<UIText>();
    lives->infiniteIcon = rt.CreateObject("infinite", lives->lifesGroup.Get()).AddComponent<UIImage>();
    rt.Step(0.0f);
    RunFor(5);
    EXPECT_EQ(lives->lifesText->text, "2");
    // Compares the minutes and leaves the seconds open, since their exact value depends on how the
    // frames fall.
    EXPECT_EQ(lives->timerText->text.substr(0, 3), "19:");
    EXPECT_TRUE(lives->lifesText->gameObject().ActiveSelf());
    EXPECT_FALSE(lives->infiniteIcon->gameObject().ActiveSelf());

    // The argument counts minutes: about 2 s later the display stands at 01:59.
    profile.StartInfiniteLife(2);
    RunFor(2);
    EXPECT_EQ(lives->timerText->text, "01:59");
    EXPECT_FALSE(lives->lifesText->gameObject().ActiveSelf());
    EXPECT_TRUE(lives->infiniteIcon->gameObject().ActiveSelf());
    EXPECT_TRUE(lives->infiniteIcon->Enabled());
}

}  // namespace
}  // namespace qv
