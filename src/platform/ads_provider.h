#pragma once
// The advertising network as the game's advertising service drives it: one banner view, one
// interstitial and rewarded videos, each made for a unit identifier, loaded with a request and
// reporting back through its events on the frame-loop thread. Destroying an ad object (dropping
// its pointer) silences it.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/event.h"

namespace qv {

enum class AdPosition { Top, Bottom };

struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::pair<std::string, std::string>> extras;
    bool operator==(const AdRequest&) const = default;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddKeyword(std::string keyword);
    AdRequestBuilder& AddExtra(std::string key, std::string value);
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

class IBannerView {
public:
    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;

    virtual ~IBannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IInterstitialAd {
public:
    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;

    virtual ~IInterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class IRewardedAd {
public:
    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<const std::string&> OnAdFailedToShow;
    Event<const AdReward&> OnUserEarnedReward;
    Event<> OnAdClosed;

    virtual ~IRewardedAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    // Pause the game while an advertisement runs in the background (phones with that option).
    virtual void SetAppPauseOnBackground(bool pause) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<IBannerView> CreateBanner(const std::string& adUnitId, AdPosition position) = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace qv
