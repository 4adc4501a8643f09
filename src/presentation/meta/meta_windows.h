#pragma once
// The meta-game's windows and rows, built in code: the
// quest list and its rows, the three chest windows with their reward lines, the daily reward
// window with a line per day, and the leaderboard panel.

#include <memory>

#include "platform/template.h"

namespace qv {

class IAnalyticsLog;
class ScoreManager;

namespace MetaWindowDescriptions {
inline constexpr const char* kQuests = "quests";
inline constexpr const char* kLevelChest = "levelchest";
inline constexpr const char* kStarChest = "starchest";
inline constexpr const char* kQuestChest = "questchest";
inline constexpr const char* kDailyReward = "dailyreward";
inline constexpr const char* kLeaderboard = "leaderboard";
}  // namespace MetaWindowDescriptions

// A quest row; rows stack downwards under their parent in the order they are made.
Template QuestLineTemplate(Template renewMessage);
Template QuestsWindowTemplate();
Template LevelChestWindowTemplate(IAnalyticsLog* analytics);
Template StarChestWindowTemplate();
Template QuestChestWindowTemplate();
Template DailyRewardWindowTemplate();
// The panel's score list is shared with the timed reward.
Template LeaderboardWindowTemplate(std::shared_ptr<ScoreManager> scores);

}  // namespace qv
