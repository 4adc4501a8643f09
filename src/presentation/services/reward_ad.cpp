/*
 * Keeps a rewarded video ready for a slot and passes its events to the callbacks of the latest
 * ShowRewardedAd call. CreateAndLoadRewardedAd copies the slot's public settings into a shared
 * Live state; Load then makes a video from that state, hooks up its handlers and starts loading.
 * Closing a video runs Load again, so the next one is requested without the caller's help. Until
 * the first load, a show request ends in the failure answer.
 */
#include "presentation/services/reward_ad.h"

#include "platform/ads_provider.h"
#include "platform/log.h"

namespace qv {

// Holds its own copies of the unit and the request choice, because the handlers and the reload
// reach this state and not a RewardAd. Changing the slot's public fields has no effect here until
// CreateAndLoadRewardedAd runs again.
struct RewardAd::Live {
    std::string adUnitId;
    std::string text;
    bool custom = false;
    std::unique_ptr<IRewardedAd> rewardedAd;
    // Not owned. The close handler uses it to load the next video, so the provider must outlive
    // this state's videos.
    IAdsProvider* sdk = nullptr;
    std::function<void()> rewardedOpenedCallBack;
    std::function<void()> rewardedClosedCallBack;
    RewardCallBack rewardCallBack;
};

// Made on first use. Slots copied after that share one state and one video; slots copied before it
// each make their own.
RewardAd::Live& RewardAd::State() {
    if (!live_) live_ = std::make_shared<Live>();
    return *live_;
}

const std::string& RewardAd::AdUnitId() const {
    // Gives the returned reference something lasting to point at while the slot has no state.
    static const std::string kNone;
    return live_ ? live_->adUnitId : kNone;
}

std::string RewardAd::ToString() const {
    return "rewarde ad name: " + name + ", (adUnitId): " + AdUnitId();
}

bool RewardAd::IsLoaded() const {
    return live_ && live_->rewardedAd && live_->rewardedAd->IsLoaded();
}

namespace {

AdRequest RewardedRequest(bool custom) {
    AdRequestBuilder request;
    if (custom) {
        request.AddKeyword("game").AddExtra("color_bg", "9B30FF");
    } else {
        request.AddExtra("rdp", "0").AddExtra("npa", "0");
    }
    return request.Build();
}

}  // namespace

void RewardAd::CreateAndLoadRewardedAd(IAdsProvider& sdk) {
    Live& s = State();
    s.sdk = &sdk;
    s.adUnitId = adUnitIdAndroid;
    // Must follow the assignment of adUnitId, which ToString reads back through live_.
    s.text = ToString();
    s.custom = customRewardedAdRequest;
    Load(live_);
}

// Needs only the shared state, so the close handler can call it without a RewardAd. If the
// provider makes no video, the one held before stays in place.
void RewardAd::Load(const std::shared_ptr<Live>& live) {
    Live& s = *live;
    Log::Debug("RequestRewardBasedVideo (adUnitId): ", s.adUnitId);
    auto video = s.sdk->CreateRewardedAd(s.adUnitId);
    if (!video) return;
    // The video object, owned by the state, holds these handlers: they hold the state weakly.
    std::weak_ptr<Live> weak = live;
    const std::string text = s.text;
    video->OnAdLoaded.Add([text] { Log::Debug("Rewarded ad: ", text, " - loaded event received"); });
    video->OnAdOpening.Add([weak, text] {
        auto st = weak.lock();
        if (st && st->rewardedOpenedCallBack) st->rewardedOpenedCallBack();
        Log::Debug("Rewarded ad: ", text, " -  opened event received");
    });
    video->OnAdFailedToShow.Add([text](const std::string& message) {
        Log::Debug("Rewarded ad: ", text, " - failed to show event received with message: ", message);
    });
    // The locked pointer keeps the state alive while the caller's code runs; if the state has
    // gone, the reward is only logged.
    video->OnUserEarnedReward.Add([weak, text](const AdReward& reward) {
        auto st = weak.lock();
        if (st && st->rewardCallBack) st->rewardCallBack(true, reward.type, reward.amount);
        Log::Debug("Rewarded ad: ", text, " -  earned reward event received for (amount): ", reward.amount,
                   " ;type : ", reward.type);
    });
    video->OnAdClosed.Add([weak, text] {
        Log::Debug("Rewarded ad: ", text, " -  closed event received.");
        auto st = weak.lock();
        if (!st) return;
        if (st->rewardedClosedCallBack) st->rewardedClosedCallBack();
        if (st->sdk) Load(st);
    });
    // Replacing the old video drops its handlers: a late event of it reaches nobody.
    s.rewardedAd = std::move(video);
    // Comes last, so the handlers are in place and the video is stored even if the load reports at
    // once.
    s.rewardedAd->LoadAd(RewardedRequest(s.custom));
}

// The new callbacks replace the old ones even when no video is loaded. In that case only the
// reward callback runs, with false, the message in place of the reward type and an amount of 0.
void RewardAd::ShowRewardedAd(std::function<void()> opened, std::function<void()> closed,
                              RewardCallBack reward) {
    Live& s = State();
    s.rewardedOpenedCallBack = std::move(opened);
    s.rewardedClosedCallBack = std::move(closed);
    s.rewardCallBack = std::move(reward);
    if (IsLoaded()) {
        Log::Debug("show loaded video");
        s.rewardedAd->Show();
        return;
    }
    const std::string text = "Rewarded ad: " + ToString() + " -  not loaded";
    Log::Debug(text);
    if (s.rewardCallBack) s.rewardCallBack(false, text, 0.0);
}

}  // namespace qv
