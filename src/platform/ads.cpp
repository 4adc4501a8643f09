/*
 * Answers ad requests without showing anything: both calls log, and a rewarded video reports false
 * before the call returns.
 */
#include "platform/ads.h"

#include "platform/log.h"

namespace qv {

void NoAds::ShowInterstitial(AdCallbacks) {
    Log::Debug("interstitial: not loaded");
}

void NoAds::ShowRewardedVideo(const std::string& slot, AdCallbacks, RewardCallback reward) {
    Log::Debug("rewarded video '", slot, "': not loaded");
    if (reward) reward(false);
}

}  // namespace qv
