#pragma once
// The game's quests, in groups, and the quest manager built from them. The same manager runs in
// the map (where the list is shown and rewards are claimed) and in the level (where it counts).

#include <string>
#include <vector>

#include "platform/template.h"
#include "progression/quests/meta_reward.h"

namespace qv {

class AchievementsController;
class IAnalyticsLog;
class Runtime;

enum class QuestKind { CollectGridObject, CompleteLevel, UseBooster, DaysRow };

struct QuestDefinition {
    int questId = 0;  // fixed for good: it names the stored keys
    QuestKind kind = QuestKind::CollectGridObject;
    int kindId = 0;  // the object, level target or booster id (unused for days in a row)
    int targetCount = 1;
    std::string description;
    MetaReward reward;
    std::string timerName;  // days in a row: each such quest has its own timer
};

struct QuestGroupDefinition {
    std::string name;
    std::vector<QuestDefinition> quests;
};

const std::vector<QuestGroupDefinition>& AuthoredQuestGroups();

struct QuestManagerSettings {
    // One quest period is a day.
    int questDurationMinutes = 1440;
    IAnalyticsLog* analytics = nullptr;
    // The row of each quest in the quest lists; unset in scenes without a list.
    Template lineTemplate;
};

// The manager object with one child per group and one quest object per definition.
AchievementsController& BuildQuestManager(Runtime& rt, const std::vector<QuestGroupDefinition>& groups,
                                          QuestManagerSettings settings = {});

}  // namespace qv
