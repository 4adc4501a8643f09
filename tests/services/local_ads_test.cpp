/*
 * Runs the ad control on top of the local ad network, with both as components of one object, and
 * steps frames to pass loading, watching and retry times. What a player would see is found as a
 * screen object in the runtime, and what the game would hear is collected as a list of words. The
 * network's mode decides whether loads succeed, fail once or don't happen.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "presentation/services/ads_control.h"
#include "presentation/services/local_ad_screen.h"
#include "presentation/services/local_ads_provider.h"
#include "tests/support/frame.h"

namespace qv {
namespace {

using test::kFrame;

class LocalAdsTest : public ::testing::Test {
protected:
    // The mode has to be set before the first frame. The second that follows leaves time for the
    // first loads, or for their failure.
    void Start(LocalAdsMode mode) {
        GameObject& go = rt.CreateObject("Services");
        network = go.AddComponent<LocalAdsProvider>();
        network->settings.mode = mode;
        ads = go.AddComponent<AdsControl>();
        ads->sdk = network;
        ads->rewardAds = {RewardAd("RV_5_Moves")};
        Seconds(1.0f);
    }
    void Seconds(float s) {
        for (float t = 0; t < s; t += kFrame) rt.Step(kFrame);
    }
    void ShowVideo() {
        ads->ShowRewardedAd(
            "RV_5_Moves", [this] { heard.push_back("opened"); }, [this] { heard.push_back("closed"); },
            [this](bool ok, const std::string&, double) { heard.push_back(ok ? "reward" : "no reward"); });
    }
    // A closed screen can still be found while it is being destroyed, so such a screen counts as
    // gone.
    LocalAdScreen* Screen() const {
        for (auto* s : rt.FindObjectsOfType<LocalAdScreen>())
            if (!s->gameObject().IsDestroying()) return s;
        return nullptr;
    }

    Runtime rt;
    LocalAdsProvider* network = nullptr;
    AdsControl* ads = nullptr;
    std::vector<std::string> heard;
};

TEST_F(LocalAdsTest, AVideoRewardsOnlyWhenWatchedToTheEnd) {
    Start(LocalAdsMode::Local);
    ShowVideo();
    ASSERT_NE(Screen(), nullptr);
    Seconds(2.0f);
    Screen()->Close();  // given up early
    // Giving up early sends no reward callback at all, not one that says false.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(Screen(), nullptr);

    Seconds(1.0f);  // the next video has loaded
    heard.clear();
    ShowVideo();
    // Real seconds count: a game standing still does not stop the video.
    rt.GetTime().timeScale = 0.0f;
    // The extra 0.2 s carries the frames safely past the video's end. The reward comes then, while
    // the screen is still open.
    Seconds(network->settings.videoSeconds + 0.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "reward"}));
    Screen()->Close();
    EXPECT_EQ(heard.back(), "closed");
}

TEST_F(LocalAdsTest, AnInterstitialCanBeClosedOnlyAfterItsWait) {
    Start(LocalAdsMode::Local);
    int closed = 0;
    ads->ShowInterstitial(nullptr, [&] { ++closed; });
    LocalAdScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->CanClose());
    rt.GetInput().SetKey(Key::Escape, true);
    // A frame with the key down and then a release make one press, so the later press counts as a
    // new one.
    rt.Step(kFrame);
    rt.GetInput().SetKey(Key::Escape, false);
    EXPECT_NE(Screen(), nullptr) << "the back key waits like the button";
    Seconds(network->settings.interstitialCloseDelay);
    EXPECT_TRUE(screen->CanClose());
    rt.GetInput().SetKey(Key::Escape, true);
    rt.Step(kFrame);
    rt.GetInput().SetKey(Key::Escape, false);
    rt.Step(kFrame);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(LocalAdsTest, WithAdsOffNothingLoadsAndTheInterstitialKeepsBeingAskedFor) {
    Start(LocalAdsMode::Off);
    ShowVideo();
    EXPECT_EQ(heard, std::vector<std::string>{"no reward"});
    EXPECT_EQ(Screen(), nullptr);
    // Counted from here, because starting and asking for the video may already have made requests.
    // Seven seconds hold two full waits of 3 s.
    const int before = network->LoadRequests();
    Seconds(7.0f);
    EXPECT_EQ(network->LoadRequests(), before + 2) << "a retry every 3 s";
    EXPECT_FALSE(ads->InterstitialLoaded());
}

TEST_F(LocalAdsTest, FailOnceLoadsTheInterstitialOnItsRetry) {
    Start(LocalAdsMode::FailOnce);
    EXPECT_FALSE(ads->InterstitialLoaded());
    // With the second spent in Start this makes 4.6 s, enough for the 3 s wait and the load after
    // it.
    Seconds(3.6f);
    EXPECT_TRUE(ads->InterstitialLoaded());
}

}  // namespace
}  // namespace qv
