#pragma once
// The advertising service as the game's windows use it: a full-screen interstitial between levels
// and named rewarded videos. Providers report back on the frame-loop thread. NoAds is the provider
// when there is none: it shows nothing, and a rewarded video fails at once.

#include <functional>
#include <string>

namespace qv {

struct AdCallbacks {
    // Run when the advertisement covers the game and when it has gone (the music stops meanwhile).
    std::function<void()> opened;
    std::function<void()> closed;
};

class IAdsService {
public:
    using RewardCallback = std::function<void(bool success)>;
    virtual ~IAdsService() = default;
    // Without a loaded interstitial nothing is shown and neither callback runs.
    virtual void ShowInterstitial(AdCallbacks callbacks) = 0;
    // reward(true) once the video was watched to the end; reward(false) when none could be shown.
    virtual void ShowRewardedVideo(const std::string& slot, AdCallbacks callbacks, RewardCallback reward) = 0;
};

class NoAds final : public IAdsService {
public:
    void ShowInterstitial(AdCallbacks callbacks) override;
    void ShowRewardedVideo(const std::string& slot, AdCallbacks callbacks, RewardCallback reward) override;
};

}  // namespace qv
