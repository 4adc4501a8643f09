/*
 * Counts the starts of each placement and shows an interstitial on those the settings pick. Start
 * decides from the count as it stood before this start and then raises it. The counts are kept per
 * runtime and not in the component, so they outlast the object. ShowAfterDelay waits if asked to,
 * then passes the request to AdsControl once that is ready, with the music handlers.
 */
#include "presentation/services/show_interstitial_ad.h"

#include <algorithm>
#include <map>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "presentation/services/ad_music.h"
#include "presentation/services/ads_control.h"

namespace qv {

namespace {

// The loads counted per placement and the placement component in charge, per runtime.
struct Placements {
    std::map<std::string, int> counters;
    Ref<ShowInterstitialAd> registered;
};

std::map<std::string, int>& Counters() {
    return CurrentState<Placements>().counters;
}
Ref<ShowInterstitialAd>& Registered() {
    return CurrentState<Placements>().registered;
}

}  // namespace

int ShowInterstitialAd::LoadsCounter(const std::string& placement) {
    // Looked up with find, so that asking about an unknown placement adds no entry for it.
    auto it = Counters().find(placement);
    return it == Counters().end() ? 0 : it->second;
}

void ShowInterstitialAd::ResetLoadsCounters() {
    Counters().clear();
}

std::string ShowInterstitialAd::PlacementId() const {
    std::string id = std::to_string(GetRuntime().ActiveSceneIndex());
    // The object's own name comes first, then its parents' outwards: "Ad" under "Canvas" in scene
    // 2 gives "2AdCanvas".
    for (const GameObject* o = &gameObject(); o; o = o->Parent()) id += o->Name();
    return id;
}

void ShowInterstitialAd::Start() {
    Ref<ShowInterstitialAd>& registered = Registered();
    if (singleTon && registered && registered.Get() != this) GetRuntime().Destroy(&gameObject());
    registered = Ref<ShowInterstitialAd>(this);

    const std::string id = PlacementId();
    delay = std::max(delay, 0.0f);
    // Also keeps the remainder below from dividing by zero.
    startsPerShow = std::max(startsPerShow, 1);
    int& count = Counters()[id];
    Log::Debug("loadsCounter: ", count, " id: ", id);
    // With startsPerShow 3 the counts 0, 3 and 6 match, which are the first, fourth and seventh
    // starts; showOnFirstStart = false drops only the first.
    if ((count > 0 || showOnFirstStart) && count % startsPerShow == 0) StartRoutine(ShowAfterDelay(delay));
    ++count;
}

void ShowInterstitialAd::OnDestroy() {
    // Only the registered component clears the entry, so an older one going later does not wipe
    // out its successor.
    if (Registered().Get() == this) Registered() = Ref<ShowInterstitialAd>();
}

Routine ShowInterstitialAd::ShowAfterDelay(float seconds) {
    if (seconds > 0.0f) co_await WaitForSeconds{seconds};
    GetRuntime().Services().WhenReady<AdsControl>(
        *this, [](AdsControl& ads) { ads.ShowInterstitial(StopMusicForAd, ResumeMusicAfterAd); });
}

}  // namespace qv
