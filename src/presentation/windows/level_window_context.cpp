/*
 * Passes the level windows' requests on to the services held in the context and copes with those
 * left unset. Scene loading and videos then do nothing, and missing music hooks are skipped.
 * Mission text and the life check both go through Player, so they use the same profile.
 */
#include "presentation/windows/level_window_context.h"

#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/mission_construct.h"
#include "platform/ads.h"
#include "progression/analytics_log.h"
#include "progression/lives/life_shop_message.h"
#include "progression/profile/match_player.h"

namespace qv {

MatchPlayer* LevelWindowContext::Player() const {
    if (MatchPlayer* p = player.Get()) return p;
    return MatchPlayer::Instance();
}

int LevelWindowContext::LevelNumber() {
    return MatchPlayer::CurrentLevel() + 1;
}

std::string LevelWindowContext::MissionDescription() const {
    MatchPlayer* p = Player();
    LevelConstructSet* level = p ? p->LcSet() : nullptr;
    return level ? level->LevelMission().Description() : std::string();
}

void LevelWindowContext::LoadScene(int buildIndex) const {
    if (loadScene) loadScene(buildIndex);
}

bool LevelWindowContext::MayEnterLevel() const {
    return CheckLifeToEnterLevel(Player(), messages);
}

void LevelWindowContext::LogEvent(const std::string& name, const std::string& key,
                                  const AnalyticsValue& value) const {
    Analytics::LogEvent(analytics, name, {{key, value}});
}

void LevelWindowContext::ShowRewardedVideo(const std::string& adName,
                                           std::function<void(bool)> reward) const {
    // The reward callback is not called in this case, so a caller that waits for an answer must
    // check ads first.
    if (!ads) return;
    // The music hooks are copied because the service may call them later; the callbacks then do
    // not depend on this context still being alive.
    auto stop = forceStopMusic;
    auto play = playCurrentMusic;
    ads->ShowRewardedVideo(adName,
                           {[stop] {
                                if (stop) stop();
                            },
                            [play] {
                                if (play) play();
                            }},
                           std::move(reward));
}

}  // namespace qv
