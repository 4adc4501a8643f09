/*
 * Builds the quest manager from the authored groups without a line template, then puts a star
 * chest controller on its own object; no buttons or windows are made.
 */
#include "presentation/meta/level_meta_setup.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "progression/chests/star_chest_controller.h"
#include "progression/quests/authored_quests.h"

namespace qv {

void InstallLevelMetaCounting(Runtime& rt, IAnalyticsLog* analytics) {
    QuestManagerSettings quests;
    quests.analytics = analytics;
    BuildQuestManager(rt, AuthoredQuestGroups(), quests);
    rt.CreateObject("StarChestController").AddComponent<StarChestController>();
}

}  // namespace qv
