/*
 * Plays the part of an advertising network inside the program. An ad's LoadAd stores its answer in
 * a Pending record and queues it with the provider, whose Update calls that answer once the delay
 * has passed. A successful load lets a banner build its strip, or lets a full-screen ad open one
 * LocalAdScreen, whose callbacks become the ad's own events. Ads, provider and screens can end in
 * different orders, so they reach each other through Ref, weak pointers and a cleared answer.
 */
#include "presentation/services/local_ads_provider.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/services/local_ad_screen.h"

namespace qv {

// One load request, shared by an ad and the provider. The ad owns it and the provider's list holds
// it weakly, so a destroyed ad drops out of the queue by itself.
struct LocalAdsProvider::Pending {
    std::string unit;
    double dueAt = 0.0;
    bool waiting = false;
    std::function<void(bool ok)> answer;
};

// Matches the exact lower-case words; on any other text mode keeps its previous value.
bool ParseLocalAdsMode(const std::string& text, LocalAdsMode& mode) {
    if (text == "local")
        mode = LocalAdsMode::Local;
    else if (text == "off")
        mode = LocalAdsMode::Off;
    else if (text == "fail-once")
        mode = LocalAdsMode::FailOnce;
    else
        return false;
    return true;
}

namespace {

constexpr const char* kNoFill = "No fill";

// What every local ad shares: its provider and one load at a time.
struct LocalAdBase {
    Ref<LocalAdsProvider> provider;
    std::shared_ptr<LocalAdsProvider::Pending> pending = std::make_shared<LocalAdsProvider::Pending>();
    bool loaded = false;
    // Lets a screen that outlives its ad know the ad is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    LocalAdBase(LocalAdsProvider* p, const std::string& unit) : provider(p) { pending->unit = unit; }
    // The stored answer captures this, so it must be cleared here: Update may still hold the
    // record after the ad is gone, and an empty answer tells it to skip the call.
    ~LocalAdBase() {
        *alive = false;
        pending->answer = nullptr;
    }

    template <class Loaded, class Failed>
    void Load(Loaded onLoaded, Failed onFailed) {
        pending->answer = [this, onLoaded, onFailed](bool ok) {
            // Set before the handlers run, so that one asking IsLoaded already gets the new
            // result.
            loaded = ok;
            if (ok)
                onLoaded();
            else
                onFailed();
        };
        // With the provider gone nothing is queued, and neither handler is called.
        if (LocalAdsProvider* p = provider.Get()) p->QueueLoad(pending);
    }
    int SortingOrder() const { return provider ? provider->settings.canvasSortingOrder : 900; }
};

class LocalBanner final : public IBannerView, LocalAdBase {
public:
    LocalBanner(LocalAdsProvider* p, const std::string& unit, AdPosition position)
        : LocalAdBase(p, unit), position_(position) {}
    // The strip sits on a kept-alive canvas that a scene change does not remove, so the ad
    // destroys it itself, except while the runtime is already tearing down.
    ~LocalBanner() override {
        GameObject* strip = strip_.Get();
        if (strip && !strip->GetRuntime().TearingDown()) strip->GetRuntime().Destroy(strip);
    }
    void LoadAd(const AdRequest&) override {
        Load(
            [this] {
                OnAdLoaded();
                Apply();
            },
            [this] { OnAdFailedToLoad(kNoFill); });
    }
    void Show() override {
        hidden_ = false;
        Apply();
    }
    void Hide() override {
        hidden_ = true;
        Apply();
    }

private:
    // Show, Hide and a finished load all end here, so their order does not matter: a Show before
    // the load only clears hidden_, and the load's own call then builds the strip. It is built
    // once and afterwards just switched on and off.
    void Apply() {
        if (!loaded || !provider) return;
        if (!strip_ && !hidden_) Build(provider->GetRuntime());
        if (GameObject* s = strip_.Get()) s->SetActive(!hidden_);
    }
    void Build(Runtime& rt) {
        // One below the full-screen ads, so with the default order of 900 the banner lies at 899
        // and an open ad covers it.
        Canvas& canvas = CreateCanvas(rt, "LocalAdBanner", SortingOrder() - 1);
        rt.KeepAlive(&canvas.gameObject());
        const float height = provider->settings.bannerHeight;
        RectTransform& strip = CreateUIElement(rt, "Banner", canvas.gameObject());
        // Anchors and pivot share this y: at the top, 1 makes the strip hang down from the edge;
        // at the bottom, 0 makes it stand on it. The anchors span the full width, so a sizeDelta
        // of 0 across adds nothing to it.
        const float y = position_ == AdPosition::Top ? 1.0f : 0.0f;
        strip.SetAnchors({0.0f, y}, {1.0f, y});
        strip.pivot = {0.5f, y};
        strip.sizeDelta = {0.0f, height};
        UIImage* back = strip.gameObject().AddComponent<UIImage>();
        back->color = Color::Hex(0xf4f1e8, 0.92f);
        // A banner never takes a press meant for the game beneath its edge.
        back->raycastTarget = false;
        RectTransform& label = CreateUIElement(rt, "Text", strip.gameObject());
        label.Stretch();
        UIText* text = label.gameObject().AddComponent<UIText>();
        text->text = "Ad  \xC2\xB7  qvbubbles: pop them all!";
        text->fontSize = height * 0.42f;
        text->color = Color::Hex(0x333a55);
        strip_ = Ref<GameObject>(&canvas.gameObject());
    }

    AdPosition position_;
    Ref<GameObject> strip_;
    // Our network shows its banner only once a scene asks for it (BannerControl).
    bool hidden_ = true;
};

class LocalInterstitial final : public IInterstitialAd, LocalAdBase {
public:
    using LocalAdBase::LocalAdBase;
    void LoadAd(const AdRequest&) override {
        Load([this] { OnAdLoaded(); }, [this] { OnAdFailedToLoad(kNoFill); });
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!loaded || !provider) return;
        // One load pays for one showing; the next Show needs another LoadAd first.
        loaded = false;
        auto& screen = LocalAdScreen::Open(provider->GetRuntime(), LocalAdScreen::Kind::Interstitial,
                                           provider->settings.interstitialCloseDelay, SortingOrder());
        std::weak_ptr<bool> alive = this->alive;
        screen.onClosed = [this, alive] {
            if (!alive.expired()) OnAdClosed();
        };
        OnAdOpening();
    }
};

class LocalRewarded final : public IRewardedAd, LocalAdBase {
public:
    using LocalAdBase::LocalAdBase;
    void LoadAd(const AdRequest&) override {
        Load([this] { OnAdLoaded(); }, [this] { OnAdFailedToLoad(kNoFill); });
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!loaded || !provider) {
            // Unlike the interstitial, which just returns, a rewarded ad reports that it could not
            // be shown.
            OnAdFailedToShow("The ad is not ready yet.");
            return;
        }
        loaded = false;
        auto& screen = LocalAdScreen::Open(provider->GetRuntime(), LocalAdScreen::Kind::Video,
                                           provider->settings.videoSeconds, SortingOrder());
        std::weak_ptr<bool> alive = this->alive;
        // The screen calls this at most once, when the countdown reaches zero and before it
        // closes; a video closed early calls only onClosed.
        screen.onReward = [this, alive] {
            if (!alive.expired()) OnUserEarnedReward(AdReward{"Reward", 1.0});
        };
        // Closing may load the next video into a new object: nothing here runs after it.
        screen.onClosed = [this, alive] {
            if (!alive.expired()) OnAdClosed();
        };
        OnAdOpening();
    }
};

}  // namespace

// Nothing needs preparing, so done runs before this call returns.
void LocalAdsProvider::Initialize(std::function<void()> done) {
    if (done) done();
}

std::unique_ptr<IBannerView> LocalAdsProvider::CreateBanner(const std::string& adUnitId,
                                                            AdPosition position) {
    return std::make_unique<LocalBanner>(this, adUnitId, position);
}

std::unique_ptr<IInterstitialAd> LocalAdsProvider::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<LocalInterstitial>(this, adUnitId);
}

std::unique_ptr<IRewardedAd> LocalAdsProvider::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_unique<LocalRewarded>(this, adUnitId);
}

// Measured in unscaled time: with loadSeconds at 0.5, a load asked for at 10.0 is answered by the
// first Update at 10.5 or later.
void LocalAdsProvider::QueueLoad(const std::shared_ptr<Pending>& ad) {
    ++loadRequests_;
    ad->waiting = true;
    ad->dueAt = GetRuntime().GetTime().unscaledTime + settings.loadSeconds;
    loads_.push_back(ad);
}

bool LocalAdsProvider::LoadSucceeds(const std::string& unit) {
    switch (settings.mode) {
        case LocalAdsMode::Local:
            return true;
        case LocalAdsMode::Off:
            return false;
        case LocalAdsMode::FailOnce:
            // The insert succeeds only the first time a unit is seen, so its first load gives
            // false and each later one true. Ads sharing a unit id share that one failure.
            return !failedOnce_.insert(unit).second;
    }
    return true;
}

void LocalAdsProvider::Update() {
    const double now = GetRuntime().GetTime().unscaledTime;
    // Holds the due records strongly, so one stays valid even if an earlier answer destroys its
    // ad.
    std::vector<std::shared_ptr<Pending>> due;
    std::erase_if(loads_, [&](const std::weak_ptr<Pending>& w) {
        auto p = w.lock();
        // Drops records whose ad is gone or whose load was already answered.
        if (!p || !p->waiting) return true;
        if (p->dueAt > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    // Answered outside the list: a handler may ask for the next load at once.
    for (auto& p : due) {
        // Cleared before the answer runs, because a handler that loads again sets it back to true,
        // and clearing it later would lose that new request.
        p->waiting = false;
        // An earlier answer may have destroyed this ad.
        if (!p->answer) continue;
        // Calls a copy, since a handler may destroy the ad or load again, and either one replaces
        // the stored function while it would still be running.
        auto answer = p->answer;
        answer(LoadSucceeds(p->unit));
    }
}

}  // namespace qv
