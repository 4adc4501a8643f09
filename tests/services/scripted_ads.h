#pragma once
// An advertising network the test drives by hand: it records what was made and loaded, and the
// test raises the ads' events.

#include <memory>
#include <string>
#include <vector>

#include "platform/ads_provider.h"

namespace qv::testing_services {

struct ScriptedInterstitial final : IInterstitialAd {
    bool loaded = false;
    int shows = 0;
    std::vector<AdRequest> loads;
    void LoadAd(const AdRequest& r) override { loads.push_back(r); }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shows;
        loaded = false;
    }
};

struct ScriptedRewarded final : IRewardedAd {
    bool loaded = false;
    int shows = 0;
    std::vector<AdRequest> loads;
    void LoadAd(const AdRequest& r) override { loads.push_back(r); }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shows;
        loaded = false;
    }
};

struct ScriptedBanner final : IBannerView {
    std::vector<AdRequest> loads;
    std::vector<std::string>* calls = nullptr;
    void LoadAd(const AdRequest& r) override { loads.push_back(r); }
    void Show() override { calls->push_back("banner show"); }
    void Hide() override { calls->push_back("banner hide"); }
};

class ScriptedAdsNetwork final : public IAdsProvider {
public:
    // Every creation in order ("banner <unit>", "interstitial <unit>", "rewarded <unit>").
    std::vector<std::string> calls;
    // The newest object of each kind (the older ones have been dropped by their owner or not).
    ScriptedInterstitial* interstitial = nullptr;
    ScriptedBanner* banner = nullptr;
    std::vector<ScriptedRewarded*> rewarded;
    int interstitialsMade = 0;

    void SetAppPauseOnBackground(bool) override {}
    void Initialize(std::function<void()> done) override {
        if (done) done();
    }
    std::unique_ptr<IBannerView> CreateBanner(const std::string& unit, AdPosition) override {
        calls.push_back("banner " + unit);
        auto b = std::make_unique<ScriptedBanner>();
        b->calls = &calls;
        banner = b.get();
        return b;
    }
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& unit) override {
        calls.push_back("interstitial " + unit);
        ++interstitialsMade;
        auto i = std::make_unique<ScriptedInterstitial>();
        interstitial = i.get();
        return i;
    }
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unit) override {
        calls.push_back("rewarded " + unit);
        auto r = std::make_unique<ScriptedRewarded>();
        rewarded.push_back(r.get());
        return r;
    }
};

}  // namespace qv::testing_services
