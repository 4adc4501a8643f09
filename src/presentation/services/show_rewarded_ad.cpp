/*
 * Asks AdsControl for a rewarded video and turns a good result into a life, an analytics entry and
 * CompleteEvent, and a bad one into FailedEvent alone. Without an AdsControl, Show does nothing
 * and raises neither event.
 */
#include "presentation/services/show_rewarded_ad.h"

#include "platform/analytics.h"
#include "presentation/services/ad_music.h"
#include "presentation/services/ads_control.h"
#include "progression/profile/match_player.h"

namespace qv {

void ShowRewardedAd::Show() {
    AdsControl* ads = AdsControl::Instance();
    if (!ads) return;
    // The result may come after this component has gone, so the callback checks first.
    Ref<ShowRewardedAd> self(this);
    ads->ShowRewardedAd(adName, StopMusicForAd, ResumeMusicAfterAd,
                        [self](bool result, const std::string&, double) {
                            if (self) self->RewardHandler(result);
                        });
}

void ShowRewardedAd::RewardHandler(bool result) {
    if (!result) {
        FailedEvent();
        return;
    }
    if (MatchPlayer* player = MatchPlayer::Instance()) player->AddLifes(1);
    Analytics::LogEvent(analytics, "Watch_Ad_Reward", {{"type", "Reward"}});
    CompleteEvent();
}

}  // namespace qv
