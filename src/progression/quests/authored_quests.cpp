/*
 * Turns a constant table of quest groups into live objects. Small builders fill one definition per
 * quest kind, and the table keeps them grouped for the life of the program. BuildQuestManager
 * makes a root object, a child for each group and a quest object below that; for each quest the
 * definition's kind picks the component class, the target and texts are copied over, and the
 * reward is hooked to the quest's received event. The manager component is added last and gets its
 * settings before they are validated.
 */
#include "progression/quests/authored_quests.h"

#include "art/palette.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "progression/quests/achievements_controller.h"
#include "progression/quests/days_row_achievement.h"
#include "progression/quests/event_achievements.h"

namespace qv {

namespace {

// Catalog ids the quests count. The catalog's bubble with id 10 + i is drawn as palette colour i.
constexpr int kFirstBubbleId = 10;
// Pop uses these numbers twice, as the offset to the catalog id and as the palette index for the
// text: kOrange = 5 counts object 15.
constexpr int kRed = 0, kGreen = 1, kBlue = 2, kYellow = 3, kPink = 4, kOrange = 5;
// Full catalog ids, handed to Collect without an offset.
constexpr int kIce = 18, kBombBubble = 20, kStarOverlay = 100001;
// A won level counts when its mission's target id equals one of these.
constexpr int kStarTarget = 400000, kPopAllTarget = 400001, kTopRowTarget = 400002, kClimberTarget = 400003;

MetaReward Coins(int n) {
    return MetaReward::Of(n);
}
// The zeros are lives and hours of infinite life. CoinsAndBooster(50, kLine, 2) is described as
// "+50 coins" and "+2 Line".
MetaReward CoinsAndBooster(int n, int booster, int count) {
    return MetaReward::Of(n, 0, 0, {{booster, count}});
}
MetaReward Lives(int n) {
    return MetaReward::Of(0, n);
}

// The braces fill QuestDefinition by position, here and in Win, Use and Days, so a field added or
// moved in the struct must be matched in all four. The empty last value is the timer name, which
// AddQuest reads for days-in-a-row quests alone.
QuestDefinition Collect(int id, int object, int count, std::string text, MetaReward reward) {
    return {id, QuestKind::CollectGridObject, object, count, std::move(text), std::move(reward), {}};
}
// A quest for bubbles of one colour, named as the palette names the colour the player sees.
QuestDefinition Pop(int id, int colour, int count, MetaReward reward) {
    std::string text =
        "Pop " + std::to_string(count) + " " + std::string(Palette::BubbleColorName(colour)) + " bubbles";
    // Pop(1102, kBlue, 40, ...) counts object 12 and needs 40 of them.
    return Collect(id, kFirstBubbleId + colour, count, std::move(text), std::move(reward));
}
QuestDefinition Win(int id, int target, int count, std::string text, MetaReward reward) {
    return {id, QuestKind::CompleteLevel, target, count, std::move(text), std::move(reward), {}};
}
QuestDefinition Use(int id, int booster, int count, std::string text, MetaReward reward) {
    return {id, QuestKind::UseBooster, booster, count, std::move(text), std::move(reward), {}};
}
// The timer name must differ between quests, because a stored timer is found by its name alone;
// two quests sharing one would carry on each other's period.
QuestDefinition Days(int id, int count, std::string text, MetaReward reward, std::string timer) {
    return {id, QuestKind::DaysRow, 0, count, std::move(text), std::move(reward), std::move(timer)};
}

// Makes the quest's object below its group and returns the component, so that the caller can still
// set what the definition does not hold, such as the line template.
Achievement& AddQuest(GameObject& group, const QuestDefinition& d) {
    GameObject& go = group.GetRuntime().CreateObject("Quest" + std::to_string(d.questId), &group);
    Achievement* quest = nullptr;
    switch (d.kind) {
        case QuestKind::CollectGridObject:
            quest = go.AddComponent<CollectGridObjectAchievement>();
            // Assigning the id also marks the optional as set, without which the quest would never
            // count; an id of 0 would count as set too.
            static_cast<CollectGridObjectAchievement*>(quest)->gridObject = d.kindId;
            break;
        case QuestKind::CompleteLevel:
            quest = go.AddComponent<CompleteLevelAchievement>();
            static_cast<CompleteLevelAchievement*>(quest)->gameTarget = d.kindId;
            break;
        case QuestKind::UseBooster:
            quest = go.AddComponent<UseBoosterAchievement>();
            static_cast<UseBoosterAchievement*>(quest)->booster = d.kindId;
            break;
        case QuestKind::DaysRow: {
            auto* days = go.AddComponent<DaysRowAchievement>();
            // An empty name keeps the default of the class.
            if (!d.timerName.empty()) days->timerName = d.timerName;
            quest = days;
            break;
        }
    }
    // The id comes first in each quest's unique name, so it has to be in place before the quest
    // loads its stored state.
    quest->questId = d.questId;
    quest->targetCount = d.targetCount;
    quest->description = d.description;
    // The quest list shows one part of the reward a line.
    quest->rewardText = d.reward.Describe("\n");
    // The handler holds its own copy of the reward, since it can run long after the definitions
    // passed in are gone.
    const MetaReward reward = d.reward;
    quest->RewardReceivedEvent.Add([reward] { GrantReward(reward); });
    return *quest;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. Quests in
// one group are alternatives, as at most one of them is in play at a time. Ids follow the groups,
// 1101 to 1103 in the first and 1601 to 1603 in the last, and must stay unique.
const std::vector<QuestGroupDefinition>& AuthoredQuestGroups() {
    using namespace BoosterIds;
    static const std::vector<QuestGroupDefinition> groups = {
        {"Colours",
         {Pop(1101, kRed, 40, Coins(100)), Pop(1102, kBlue, 40, Coins(100)),
          Pop(1103, kGreen, 40, Coins(100))}},
        {"Warm colours",
         {Pop(1201, kYellow, 50, CoinsAndBooster(50, kLine, 1)),
          Pop(1202, kOrange, 50, CoinsAndBooster(50, kRainbow, 1)),
          Pop(1203, kPink, 50, CoinsAndBooster(50, kFireball, 1))}},
        {"Specials",
         {Collect(1301, kStarOverlay, 12, "Collect 12 stars", Coins(150)),
          Collect(1302, kBombBubble, 4, "Set off 4 bomb bubbles", CoinsAndBooster(50, kBomb, 1)),
          Collect(1303, kIce, 10, "Break 10 ice bubbles", Lives(1))}},
        {"Levels",
         {Win(1401, kStarTarget, 2, "Win 2 star levels", Coins(200)),
          Win(1402, kPopAllTarget, 2, "Win 2 pop-all levels", Coins(200)),
          Win(1403, kTopRowTarget, 2, "Win 2 top-row levels", Coins(200)),
          Win(1404, kClimberTarget, 1, "Get the climber up once", Lives(2))}},
        {"Boosters",
         {Use(1501, kLine, 2, "Use the Line twice", CoinsAndBooster(50, kLine, 2)),
          Use(1502, kRainbow, 2, "Use the Rainbow twice", CoinsAndBooster(50, kRainbow, 2)),
          Use(1503, kArmageddon, 1, "Use the Armageddon once", CoinsAndBooster(50, kArmageddon, 1))}},
        {"Loyalty",
         {Days(1601, 2, "Play 2 days in a row", Coins(250), "daysrowachievement_timer"),
          Days(1602, 3, "Play 3 days in a row", MetaReward::Of(300, 0, 1), "daysrowachievement_timer_3"),
          Pop(1603, kRed, 100, Coins(300))}},
    };
    return groups;
}

// The groups are read only during the call. The analytics pointer is stored as it is, so the log
// must outlive the manager.
AchievementsController& BuildQuestManager(Runtime& rt, const std::vector<QuestGroupDefinition>& groups,
                                          QuestManagerSettings settings) {
    GameObject& root = rt.CreateObject("AchievementsController");
    // The quests go in first: the manager collects them when it starts.
    for (const QuestGroupDefinition& g : groups) {
        // The group object must be a direct child of the root, as the manager sorts quests by its
        // direct children.
        GameObject& group = rt.CreateObject(g.name, &root);
        for (const QuestDefinition& d : g.quests)
            AddQuest(group, d).achievementsLineTemplate = settings.lineTemplate;
    }
    auto* manager = root.AddComponent<AchievementsController>();
    // Set before Validate, so that the check sees these values and not the defaults of the class,
    // such as 10 minutes for the period.
    manager->questDurationMinutes = settings.questDurationMinutes;
    manager->analytics = settings.analytics;
    manager->Validate();
    return *manager;
}

}  // namespace qv
