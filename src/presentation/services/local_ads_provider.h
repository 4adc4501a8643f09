#pragma once
// Our own advertising network, for a game that runs offline: ads "load" after a short while, the
// banner is a strip at the screen's edge, an interstitial covers the screen with a close button
// that appears after a short wait, and a rewarded "video" counts down and grants its reward only
// when it has run to the end (closing it early gives nothing). Time runs on real seconds, so a
// paused game does not stop an advertisement.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ads_provider.h"
#include "platform/component.h"

namespace qv {

enum class LocalAdsMode {
    Local,     // every ad loads
    Off,       // nothing loads: the failure paths
    FailOnce,  // the first load of each unit fails, later ones load
};

// "local", "off", "fail-once"; false for anything else.
bool ParseLocalAdsMode(const std::string& text, LocalAdsMode& mode);

struct LocalAdsSettings {
    LocalAdsMode mode = LocalAdsMode::Local;
    float loadSeconds = 0.5f;
    float interstitialCloseDelay = 2.0f;
    float videoSeconds = 5.0f;
    float bannerHeight = 56.0f;
    int canvasSortingOrder = 900;
};

class LocalAdsProvider final : public Component, public IAdsProvider {
public:
    struct Pending;

    LocalAdsSettings settings;

    void SetAppPauseOnBackground(bool) override {}
    void Initialize(std::function<void()> done) override;
    std::unique_ptr<IBannerView> CreateBanner(const std::string& adUnitId, AdPosition position) override;
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    // Loads requested so far (every unit together).
    int LoadRequests() const { return loadRequests_; }
    // Schedules the answer to a load of this ad; the ad hears it in a later frame.
    void QueueLoad(const std::shared_ptr<Pending>& ad);

protected:
    void Update() override;

private:
    bool LoadSucceeds(const std::string& unit);

    std::vector<std::weak_ptr<Pending>> loads_;
    std::set<std::string> failedOnce_;
    int loadRequests_ = 0;
};

}  // namespace qv
