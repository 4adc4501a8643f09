/*
 * Loads a banner, an interstitial and rewarded slots through sdk and shows them on request. Awake
 * claims the single service place, and Start requests the wanted ads before it marks the service
 * ready. The interstitial renews itself: a failed load and a closed ad both start a timed wait
 * that ends in a new request. Its handlers that need the component hold a Ref and test it, since
 * the network may call after the component is gone.
 */
#include "presentation/services/ads_control.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "presentation/services/interstitial_choice.h"

namespace qv {

AdsControl* AdsControl::Instance() {
    return CurrentService<AdsControl>();
}

void AdsControl::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        // Lets Start do nothing if it still runs before the destruction takes effect.
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void AdsControl::OnDestroy() {
    bannerView_.reset();
    interstitial_.reset();
}

void AdsControl::Start() {
    if (duplicate_) return;
    // Without a network the requests are skipped, yet the service is still marked ready below, so
    // the scenes waiting for it get their turn.
    if (sdk) {
        sdk->SetAppPauseOnBackground(true);
        // The outcome of the start-up does not matter: every ad reports its own loading.
        sdk->Initialize(nullptr);
        if (requestRewardedAds) CreateAndLoadRewardedAd();
        if (requestInterstitial) RequestInterstitial();
        if (requestBanner) RequestBanner();
    }
    // The scenes' banner settings and interstitial placements wait for this (WhenReady).
    GetRuntime().Services().MarkReady(this);
}

AdRequest AdsControl::Request(bool custom) const {
    AdRequestBuilder builder;
    if (custom) builder.AddKeyword("game").AddExtra("color_bg", "9B30FF");
    return builder.Build();
}

// ---------------------------------------------------------------- banner

void AdsControl::RequestBanner() {
    // The old banner goes first, so without a network or after a failed creation HasBanner is
    // false and showing or hiding does nothing.
    bannerView_.reset();
    if (!sdk) return;
    bannerView_ = sdk->CreateBanner(bannerAdUnitIdAndroid, bannerPosition);
    if (!bannerView_) return;
    // Handlers are added before LoadAd, so an event raised during that call is not missed.
    bannerView_->OnAdLoaded.Add([] { Log::Debug("Banner OnAdLoaded event received."); });
    bannerView_->OnAdOpening.Add([] { Log::Debug("Banner opened"); });
    bannerView_->OnAdClosed.Add([] { Log::Debug("Banner OnAdClosed event received."); });
    // A failed banner load is not retried, unlike a failed interstitial.
    bannerView_->OnAdFailedToLoad.Add([](const std::string&) {});
    bannerView_->LoadAd(Request(customBannerRequest));
}

// The position is stored, so later requests without one use it too.
void AdsControl::RequestBanner(AdPosition position) {
    bannerPosition = position;
    RequestBanner();
}

void AdsControl::ShowBanner() {
    if (bannerView_) bannerView_->Show();
}

void AdsControl::HideBanner() {
    if (bannerView_) bannerView_->Hide();
}

// ---------------------------------------------------------------- interstitial

void AdsControl::RequestInterstitial() {
    interstitial_.reset();
    Log::Debug("RequestIntVideo: ", interstitialAdUnitIdAndroid);
    if (!sdk) return;
    interstitial_ = sdk->CreateInterstitial(interstitialAdUnitIdAndroid);
    if (!interstitial_) return;
    Ref<AdsControl> self(this);
    interstitial_->OnAdLoaded.Add([] { Log::Debug("Interstitial loaded event received."); });
    // Loading keeps being retried for as long as it fails.
    interstitial_->OnAdFailedToLoad.Add([self](const std::string&) {
        if (self) self->StartRoutine(self->RequestInterstitialAfter(kInterstitialRetrySeconds));
    });
    interstitial_->OnAdOpening.Add([self] {
        if (!self) return;
        if (self->interstitialOpenedCallBack) self->interstitialOpenedCallBack();
        Log::Debug("Interstitial opened event received.");
    });
    interstitial_->OnAdClosed.Add([self] {
        if (!self) return;
        if (self->interstitialClosedCallBack) self->interstitialClosedCallBack();
        Log::Debug("Interstitial closed event received.");
        // The new request waits in a routine because it resets interstitial_, which would
        // otherwise destroy the ad while it is still running this handler.
        self->StartRoutine(self->RequestInterstitialAfter(kInterstitialReloadSeconds));
    });
    interstitial_->LoadAd(Request(customInterstitialRequest));
}

Routine AdsControl::RequestInterstitialAfter(float seconds) {
    // Real seconds: a paused game (time scale 0) still gets its next advertisement.
    co_await WaitForSecondsRealtime{seconds};
    RequestInterstitial();
}

bool AdsControl::InterstitialLoaded() const {
    return interstitial_ && interstitial_->IsLoaded();
}

void AdsControl::ShowInterstitial(std::function<void()> opened, std::function<void()> closed) {
    // Both callbacks are replaced even if nothing is shown in the end. The ad's handlers read
    // these members when the event comes, so they must be set before Show.
    interstitialOpenedCallBack = std::move(opened);
    interstitialClosedCallBack = std::move(closed);
    // Not wanted is treated like not loaded: the caller goes on without waiting for callbacks.
    if (interstitialsByChoice && !InterstitialsChosen()) {
        Log::Debug("interstitials are off in the settings");
        return;
    }
    if (!InterstitialLoaded()) {
        Log::Debug("not loaded");
        return;
    }
    Log::Debug("show loaded video");
    interstitial_->Show();
}

// ---------------------------------------------------------------- rewarded videos

void AdsControl::CreateAndLoadRewardedAd() {
    if (!sdk) return;
    // Taken by reference, so the slots in rewardAds themselves do the loading and not copies of
    // them.
    for (RewardAd& slot : rewardAds) slot.CreateAndLoadRewardedAd(*sdk);
}

// An empty name means "default". The search runs backwards, so the last of several slots with the
// same name wins. If no slot is called "default", the first one serves: with slots "a" and "b", an
// empty name gives "a", while "c" gives nullptr. The pointer leads into rewardAds and is invalid
// once that vector reallocates.
RewardAd* AdsControl::FindRewardAd(const std::string& adName) {
    if (rewardAds.empty()) return nullptr;
    const std::string wanted = adName.empty() ? "default" : adName;
    for (auto it = rewardAds.rbegin(); it != rewardAds.rend(); ++it) {
        if (it->name == wanted) return &*it;
    }
    return wanted == "default" ? &rewardAds.front() : nullptr;
}

// For an unknown slot none of the three callbacks runs; a caller that must hear of it uses
// ShowRewardedVideo.
void AdsControl::ShowRewardedAd(const std::string& adName, std::function<void()> opened,
                                std::function<void()> closed, RewardAd::RewardCallBack reward) {
    if (rewardAds.empty()) return;
    RewardAd* slot = FindRewardAd(adName);
    if (!slot) {
        Log::Debug("Rearded ad: ", adName.empty() ? std::string("default") : adName, " not exist");
        return;
    }
    slot->ShowRewardedAd(std::move(opened), std::move(closed), std::move(reward));
}

// ---------------------------------------------------------------- IAdsService

void AdsControl::ShowInterstitial(AdCallbacks callbacks) {
    ShowInterstitial(std::move(callbacks.opened), std::move(callbacks.closed));
}

void AdsControl::ShowRewardedVideo(const std::string& slot, AdCallbacks callbacks, RewardCallback reward) {
    // Checked here first because ShowRewardedAd would only log the missing slot, leaving the
    // window without an answer.
    if (!FindRewardAd(slot)) {
        Log::Debug("Rearded ad: ", slot, " not exist");
        if (reward) reward(false);
        return;
    }
    ShowRewardedAd(slot, std::move(callbacks.opened), std::move(callbacks.closed),
                   [reward](bool result, const std::string&, double) {
                       // The window learns only whether the reward was earned; the text and the
                       // number are dropped.
                       if (reward) reward(result);
                   });
}

}  // namespace qv
