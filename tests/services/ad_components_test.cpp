/*
 * Puts the scene-side advertising components on a live runtime and checks what they ask of a
 * scripted ad network. The fixture starts one AdsControl that stays alive, and the components
 * under test reach the network through it. Components start on the next Step, so fields are set
 * right after AddComponent and before stepping. The network answers only when a test sets loaded
 * or fires a callback by hand.
 */
#include <gtest/gtest.h>

#include "platform/analytics_recorder.h"
#include "platform/runtime.h"
#include "presentation/services/ads_control.h"
#include "presentation/services/banner_control.h"
#include "presentation/services/show_interstitial_ad.h"
#include "presentation/services/show_rewarded_ad.h"
#include "progression/profile/match_player.h"
#include "tests/progression/progression_fixture.h"
#include "tests/services/scripted_ads.h"
#include "tests/support/frame.h"

namespace qv {
namespace {

using testing_services::ScriptedAdsNetwork;

using test::kFrame;

class AdComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The load counters are static and outlive a runtime, so they are cleared before and after
        // each test.
        ShowInterstitialAd::ResetLoadsCounters();
        GameObject& services = rt.CreateObject("Services");
        rt.KeepAlive(&services);
        ads = services.AddComponent<AdsControl>();
        // The network and slots must be in place before the first Step, when the service starts
        // and loads them.
        ads->sdk = &network;
        ads->rewardAds = {RewardAd("RV_1_Life")};
        rt.Step(kFrame);
    }
    void TearDown() override { ShowInterstitialAd::ResetLoadsCounters(); }

    Runtime rt;
    ScriptedAdsNetwork network;
    AdsControl* ads = nullptr;
};

TEST_F(AdComponentsTest, InterstitialPlacementShowsOnEveryThirdStart) {
    struct Case {
        bool showOnFirstStart;
        std::vector<int> showingStarts;  // 1-based
    };
    // With 3 starts per show, starts 1, 4 and 7 are due; switching off the first start drops only
    // number 1 and does not shift the others.
    for (const Case& c : {Case{true, {1, 4, 7}}, Case{false, {4, 7}}}) {
        ShowInterstitialAd::ResetLoadsCounters();
        std::vector<int> shown;
        for (int start = 1; start <= 8; ++start) {
            // Each start is a fresh scene object of the same name, as after a scene reload.
            network.interstitial->loaded = true;
            // Shows are compared before and after, since the total keeps growing over all starts
            // and both cases.
            const int before = network.interstitial->shows;
            GameObject& parent = rt.CreateObject("Menu");
            auto* placement = rt.CreateObject("Ad", &parent).AddComponent<ShowInterstitialAd>();
            placement->startsPerShow = 3;
            placement->showOnFirstStart = c.showOnFirstStart;
            rt.Step(kFrame);
            rt.Step(kFrame);
            if (network.interstitial->shows > before) shown.push_back(start);
            // Removing the parent takes the placement along. The next one has the same names and
            // so carries on the same counter.
            rt.DestroyImmediate(&parent);
            rt.Step(kFrame);
        }
        EXPECT_EQ(shown, c.showingStarts) << "showOnFirstStart " << c.showOnFirstStart;
    }
}

TEST_F(AdComponentsTest, PlacementIdentityIsTheSceneIndexAndTheNamesOutward) {
    GameObject& outer = rt.CreateObject("Outer");
    GameObject& inner = rt.CreateObject("Inner", &outer);
    auto* placement = rt.CreateObject("Ad", &inner).AddComponent<ShowInterstitialAd>();
    rt.Step(kFrame);
    // In scene 0 this would be "0AdInnerOuter": its own name first, then each parent's.
    EXPECT_EQ(placement->PlacementId(), std::to_string(rt.ActiveSceneIndex()) + "AdInnerOuter");
    EXPECT_EQ(ShowInterstitialAd::LoadsCounter(placement->PlacementId()), 1);
}

TEST_F(AdComponentsTest, RewardedLifeButton) {
    ScopedAnalyticsRecorder analytics;
    auto* player = rt.CreateObject("Player").AddComponent<MatchPlayer>();
    player->gcSet = testing::MakeCatalog();
    rt.Step(kFrame);
    player->SetLifesCount(2);
    auto* button = rt.CreateObject("LifeButton").AddComponent<ShowRewardedAd>();
    int completed = 0, failed = 0;
    button->CompleteEvent.Add([&] { ++completed; });
    button->FailedEvent.Add([&] { ++failed; });

    // A failed attempt runs only the failure event and leaves the lives alone.
    button->Show();  // nothing loaded yet
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(player->Life(), 2);

    // The newest video object belongs to the fixture's only slot.
    auto* video = network.rewarded.back();
    video->loaded = true;
    button->Show();
    video->OnAdOpening();
    // The reward callback, not the opening, is what adds the life: 2 becomes 3.
    video->OnUserEarnedReward(AdReward{"Reward", 1});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player->Life(), 3);
    EXPECT_EQ(analytics.Events(),
              (std::vector<AnalyticsEventRecord>{{"Watch_Ad_Reward", {{"type", "Reward"}}}}));
}

TEST_F(AdComponentsTest, BannerControlHidesThenShowsWhenTheSceneWantsIt) {
    // Drops the calls made while the service started, so that only the two controls are heard.
    network.calls.clear();
    rt.CreateObject("Banner").AddComponent<BannerControl>()->banner = BannerState::Show;
    rt.CreateObject("NoBanner").AddComponent<BannerControl>()->banner = BannerState::Hide;
    rt.Step(kFrame);
    rt.Step(kFrame);
    // The showing control hides first and then shows, both before the second control's single
    // hide.
    EXPECT_EQ(network.calls, (std::vector<std::string>{"banner hide", "banner show", "banner hide"}));
}

}  // namespace
}  // namespace qv
