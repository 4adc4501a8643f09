#pragma once
// The game's single advertising service (one per program): it keeps a banner, an interstitial and
// the named rewarded-video slots loaded through the advertising network and shows them on request.
// Callers pass what to do when a full-screen advertisement opens and closes (stop and resume the
// music). Windows reach it as an IAdsService.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/ads_provider.h"
#include "platform/component.h"
#include "presentation/services/reward_ad.h"

namespace qv {

class AdsControl final : public Component, public IAdsService {
public:
    static constexpr float kInterstitialRetrySeconds = 3.0f;
    static constexpr float kInterstitialReloadSeconds = 3.0f;

    static AdsControl* Instance();

    // The network; set before the first frame. Without one nothing loads.
    IAdsProvider* sdk = nullptr;

    bool requestBanner = true;
    bool customBannerRequest = false;
    AdPosition bannerPosition = AdPosition::Bottom;
    std::string bannerAdUnitIdAndroid = "ca-app-pub-3940256099942544/6300978111";
    std::string bannerAdUnitIdIos = "ca-app-pub-3940256099942544/2934735716";
    bool requestInterstitial = true;
    bool customInterstitialRequest = false;
    std::string interstitialAdUnitIdAndroid = "ca-app-pub-3940256099942544/1033173712";
    std::string interstitialAdUnitIdIos = "ca-app-pub-3940256099942544/4411468910";
    bool requestRewardedAds = true;
    std::vector<RewardAd> rewardAds;
    // Interstitials only when the player chose them in the settings (the game sets this; runs that
    // test the advertising paths leave every interstitial on).
    bool interstitialsByChoice = false;

    std::function<void()> interstitialOpenedCallBack;
    std::function<void()> interstitialClosedCallBack;

    void ShowInterstitial(std::function<void()> opened, std::function<void()> closed);
    void ShowRewardedAd(const std::string& adName, std::function<void()> opened, std::function<void()> closed,
                        RewardAd::RewardCallBack reward);
    void RequestBanner();
    void RequestBanner(AdPosition position);
    void ShowBanner();
    void HideBanner();
    void RequestInterstitial();
    void CreateAndLoadRewardedAd();

    // The slot a request for adName uses, or nullptr (see ShowRewardedAd).
    RewardAd* FindRewardAd(const std::string& adName);
    bool HasBanner() const { return bannerView_ != nullptr; }
    bool InterstitialLoaded() const;

    // IAdsService, for the windows. A video that cannot even be asked for (no such slot) is
    // reported as not shown, so the window does not wait for nothing.
    void ShowInterstitial(AdCallbacks callbacks) override;
    void ShowRewardedVideo(const std::string& slot, AdCallbacks callbacks, RewardCallback reward) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    AdRequest Request(bool custom) const;
    Routine RequestInterstitialAfter(float seconds);

    std::unique_ptr<IBannerView> bannerView_;
    std::unique_ptr<IInterstitialAd> interstitial_;
    bool duplicate_ = false;
};

}  // namespace qv
