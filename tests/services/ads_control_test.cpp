/*
 * Checks the advertising service against a scripted network that records requests and plays no
 * real ads. Start() builds the service, gives it the network and its slots, and steps once,
 * because loading begins on that first Step. After that a test plays the network's part: it sets
 * loaded, asks for a show and fires the opening, reward, closing or failure callbacks itself.
 * Retry delays are measured in runtime steps, so no test waits for real time.
 */
#include "presentation/services/ads_control.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "tests/services/scripted_ads.h"
#include "tests/support/frame.h"

namespace qv {
namespace {

using testing_services::ScriptedAdsNetwork;

using test::kFrame;

class AdsControlTest : public ::testing::Test {
protected:
    // The service with these slots (by name), started.
    AdsControl& Start(std::vector<std::string> slots) {
        // Settings come between AddComponent and the Step; a slot added after the Step would miss
        // the initial load.
        ads = rt.CreateObject("AdsControl").AddComponent<AdsControl>();
        ads->sdk = &network;
        for (auto& name : slots) ads->rewardAds.emplace_back(name);
        rt.Step(kFrame);
        return *ads;
    }
    void Seconds(float s) {
        // Steps whole frames until s is reached, so it can run over by up to about one frame.
        // Tests of a delay keep clear of the exact moment.
        for (float t = 0; t < s; t += kFrame) rt.Step(kFrame);
    }
    // Shows the video for adName and records which callbacks ran.
    void ShowVideo(const std::string& adName) {
        ads->ShowRewardedAd(
            adName, [this] { heard.push_back("opened"); }, [this] { heard.push_back("closed"); },
            [this](bool ok, const std::string& text, double amount) {
                // The amount is cut to a whole number to keep the text simple: coins and 3 become
                // "reward coins 3".
                heard.push_back((ok ? "reward " : "no reward ") + text + " " +
                                std::to_string(static_cast<int>(amount)));
            });
    }

    Runtime rt;
    ScriptedAdsNetwork network;
    AdsControl* ads = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AdsControlTest, StartLoadsTheSlotsInOrderThenTheInterstitialThenTheBanner) {
    Start({"a", "b"});
    // Neither slot sets a unit id, so both ask with the same default one.
    const std::string video = "rewarded ca-app-pub-3940256099942544/5224354917";
    EXPECT_EQ(network.calls,
              (std::vector<std::string>{video, video, "interstitial ca-app-pub-3940256099942544/1033173712",
                                        "banner ca-app-pub-3940256099942544/6300978111"}));
    // A slot without the custom request asks with the two extras; the interstitial plainly.
    AdRequest extras{{}, {{"rdp", "0"}, {"npa", "0"}}};
    // Comparing the whole list also proves that each was asked to load exactly once.
    EXPECT_EQ(network.rewarded[0]->loads, std::vector<AdRequest>{extras});
    EXPECT_EQ(network.interstitial->loads, std::vector<AdRequest>{AdRequest{}});
}

TEST_F(AdsControlTest, CustomRequestsCarryTheKeywordAndColour) {
    // Start() is not used here, because the custom request flags have to be set before the first
    // Step.
    ads = rt.CreateObject("AdsControl").AddComponent<AdsControl>();
    ads->sdk = &network;
    ads->customInterstitialRequest = true;
    RewardAd slot("x");
    slot.customRewardedAdRequest = true;
    ads->rewardAds = {slot};
    rt.Step(kFrame);
    AdRequest custom{{"game"}, {{"color_bg", "9B30FF"}}};
    EXPECT_EQ(network.interstitial->loads, std::vector<AdRequest>{custom});
    EXPECT_EQ(network.rewarded[0]->loads, std::vector<AdRequest>{custom});
}

TEST_F(AdsControlTest, SlotChoice) {
    struct Case {
        std::vector<std::string> slots;
        std::string asked;
        int expectedSlot;  // index in the list, -1 for none
    };
    const std::vector<Case> cases = {
        {{"first", "second"}, "default", 0},  // no "default": the first slot
        {{"first", "second"}, "", 0},         // empty means "default"
        {{"x", "default"}, "default", 1},     // a real "default" slot wins
        {{"same", "same"}, "same", 1},        // equal names: the later one
        {{"RV_5_Moves"}, "rv_5_moves", -1},   // exact, case-sensitive
        {{"first"}, "missing", -1},          {{}, "default", -1},
    };
    for (const Case& c : cases) {
        // The lookup needs only the slot list, so a bare component without runtime or network will
        // do.
        AdsControl a;
        for (auto& n : c.slots) a.rewardAds.emplace_back(n);
        RewardAd* found = a.FindRewardAd(c.asked);
        // The result points into the vector, so subtracting its start gives the index; null
        // becomes -1.
        const int index = found ? static_cast<int>(found - a.rewardAds.data()) : -1;
        EXPECT_EQ(index, c.expectedSlot) << "asked '" << c.asked << "' among " << c.slots.size();
    }
}

TEST_F(AdsControlTest, AVideoNotLoadedReportsFailureAtOnceAndNothingElse) {
    Start({"RV_5_Moves"});
    ShowVideo("RV_5_Moves");
    // The failure comes through the reward callback with ok false and amount 0, and its text names
    // the slot and its unit id. Neither opened nor closed is heard.
    EXPECT_EQ(heard,
              std::vector<std::string>{"no reward Rewarded ad: rewarde ad name: RV_5_Moves, (adUnitId): "
                                       "ca-app-pub-3940256099942544/5224354917 -  not loaded 0"});
    EXPECT_EQ(network.rewarded[0]->shows, 0);
}

TEST_F(AdsControlTest, AnUnknownSlotOrNoSlotsRunsNoCallback) {
    Start({"only"});
    ShowVideo("other");
    EXPECT_TRUE(heard.empty());
    // With no slots at all, even "default" has no first slot to fall back on.
    ads->rewardAds.clear();
    ShowVideo("default");
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdsControlTest, AWatchedVideoRewardsAndAClosedOneLoadsTheNextAtOnce) {
    Start({"v"});
    // Taken before closing, because closing puts a new video in the slot and the old one stays at
    // index 0 of the network's list.
    auto* video = network.rewarded[0];
    video->loaded = true;
    ShowVideo("v");
    EXPECT_EQ(video->shows, 1);
    video->OnAdOpening();
    video->OnUserEarnedReward(AdReward{"coins", 3});
    video->OnAdClosed();  // drops this video for a new one
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "reward coins 3", "closed"}));
    // Has to be an ASSERT, since the next line reads index 1.
    ASSERT_EQ(network.rewarded.size(), 2u);
    // The replacement is already loading although no Step has run since the close.
    EXPECT_EQ(network.rewarded[1]->loads.size(), 1u);
}

TEST_F(AdsControlTest, OnlyTheNewestInterstitialCallerHearsTheCallbacks) {
    Start({});
    network.interstitial->loaded = true;
    std::vector<std::string> calls;
    ads->ShowInterstitial([&] { calls.push_back("first opened"); }, [&] { calls.push_back("first closed"); });
    // Replaces the first caller's callbacks even though this request shows nothing itself.
    ads->ShowInterstitial([&] { calls.push_back("second opened"); },
                          [&] { calls.push_back("second closed"); });
    EXPECT_EQ(network.interstitial->shows, 1) << "the second request finds nothing loaded";
    network.interstitial->OnAdOpening();
    network.interstitial->OnAdClosed();
    EXPECT_EQ(calls, (std::vector<std::string>{"second opened", "second closed"}));
}

TEST_F(AdsControlTest, InterstitialRetriesEveryThreeSecondsAndReloadsThreeSecondsAfterClosing) {
    Start({});
    EXPECT_EQ(network.interstitialsMade, 1);
    network.interstitial->OnAdFailedToLoad("no fill");
    // 2.8 s is still short of the 3 s delay, and the 0.4 s that follow make 3.2 s. The margin on
    // both sides absorbs the whole-frame steps.
    Seconds(2.8f);
    EXPECT_EQ(network.interstitialsMade, 1);
    Seconds(0.4f);
    EXPECT_EQ(network.interstitialsMade, 2) << "a failed load is asked again after 3 s";
    network.interstitial->OnAdFailedToLoad("no fill");
    Seconds(3.2f);
    EXPECT_EQ(network.interstitialsMade, 3) << "and again, for as long as it fails";

    network.interstitial->loaded = true;
    // Both callbacks may be null; closing must still start the reload.
    ads->ShowInterstitial(nullptr, nullptr);
    network.interstitial->OnAdClosed();
    Seconds(2.8f);
    EXPECT_EQ(network.interstitialsMade, 3);
    Seconds(0.4f);
    EXPECT_EQ(network.interstitialsMade, 4);
}

TEST_F(AdsControlTest, WithoutALoadedInterstitialNeitherCallbackRuns) {
    Start({});
    // One counter serves both callbacks, so either of them running would show.
    int calls = 0;
    ads->ShowInterstitial([&] { ++calls; }, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(network.interstitial->shows, 0);
}

TEST_F(AdsControlTest, ASecondServiceGoesAndTheFirstStays) {
    AdsControl& first = Start({});
    auto* second = rt.CreateObject("AdsControl2").AddComponent<AdsControl>();
    rt.Step(kFrame);
    // The instance stays with the service that started first, and the later one removes its whole
    // object.
    EXPECT_EQ(AdsControl::Instance(), &first);
    EXPECT_EQ(rt.Find("AdsControl2"), nullptr);
    (void)second;
}

TEST_F(AdsControlTest, WindowsAskingForAMissingSlotHearAFailure) {
    Start({"RV_5_Moves"});
    IAdsService& service = *ads;
    std::vector<bool> results;
    // Through the service interface a missing slot does answer with false, unlike ShowRewardedAd,
    // which stays silent. A window waiting for the result is therefore not left hanging.
    service.ShowRewardedVideo("RV_1_Life", {}, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
}  // namespace qv
