/*
 * Puts the ad network, the social login and the analytics check on one kept-alive object and
 * returns pointers to the ad and login components. Each local provider is added before the
 * component that uses it and is handed over as its sdk. A loaded login name travels from
 * FBholder's text event through LoginNameToProfile into the player's profile.
 */
#include "presentation/services/services_setup.h"

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "presentation/services/ads_control.h"
#include "presentation/services/fb_holder.h"
#include "presentation/services/firebase_app.h"
#include "presentation/services/local_social_provider.h"
#include "progression/profile/match_player.h"
#include "progression/profile/profile_keys.h"

namespace qv {

namespace {

// The logged-in player's name becomes the profile's name, in whatever scene the answer arrives.
class LoginNameToProfile final : public Component {
protected:
    void Awake() override {
        token_ = FBholder::LoadTextEvent().Add(
            [](bool logined, const std::string& first, const std::string& last) {
                if (!logined) return;
                // A missing last name adds no trailing space: "Ada" stays "Ada".
                const std::string name = last.empty() ? first : first + " " + last;
                // An empty answer leaves the profile's present name alone.
                if (name.empty()) return;
                if (MatchPlayer* p = MatchPlayer::Instance()) {
                    p->SetFullName(name);
                } else {
                    // Without a MatchPlayer to take it, the name goes straight into the prefs and
                    // is not lost.
                    PlayerPrefs::SetString(ProfileKeys::kFullName, name);
                }
            });
    }
    void OnDestroy() override { FBholder::LoadTextEvent().Remove(token_); }

private:
    EventToken token_ = 0;
};

}  // namespace

// Meant to be called once per runtime, as it does not look for an object made earlier. The
// returned pointers are borrowed: the components belong to the root object.
OutsideServices InstallOutsideServices(Runtime& rt, const OutsideServicesSettings& settings) {
    GameObject& root = rt.CreateObject("OutsideServices");
    rt.KeepAlive(&root);
    OutsideServices out;

    out.adsNetwork = root.AddComponent<LocalAdsProvider>();
    out.adsNetwork->settings = settings.ads;
    out.ads = root.AddComponent<AdsControl>();
    out.ads->sdk = out.adsNetwork;
    out.ads->interstitialsByChoice = settings.interstitialsByChoice;
    if (settings.withRewardedSlots)
        out.ads->rewardAds = {RewardAd("RV_5_Moves"), RewardAd("RV_1_Live"), RewardAd("RV_Coins")};

    out.socialNetwork = root.AddComponent<LocalSocialProvider>();
    out.login = root.AddComponent<FBholder>();
    out.login->sdk = out.socialNetwork;
    root.AddComponent<LoginNameToProfile>();

    root.AddComponent<FirebaseApp>();
    return out;
}

}  // namespace qv
