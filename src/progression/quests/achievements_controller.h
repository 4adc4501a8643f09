#pragma once
// The quest manager: the quests below it sorted into groups (its direct children), the list of
// quests in play (at most one per group), their counting and claims, and the renewal of the whole
// list each time the quest period on the wall clock runs out.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/random.h"
#include "progression/quests/quest_group.h"

namespace qv {

class Achievement;
class GlobalTimer;
class IAnalyticsLog;

class AchievementsController final : public Component {
public:
    ~AchievementsController() override;

    // --- configuration ---
    bool useTimeQuests = true;
    int questDurationMinutes = 10;
    float minQuestDuration = 1.0f;
    float maxQuestDuration = 1440.0f;
    int questsCountOnScreen = 5;
    std::string timerName = "queststimerqorv";
    bool debug = true;
    IAnalyticsLog* analytics = nullptr;
    // The player may replace this many quests per calendar day; the day and its count are stored
    // together under this key ("03/07/2024 2"), so a restart gives no more.
    int replacementsPerDay = 3;
    std::string replacementsSaveKey = "questsreplacedday";

    static AchievementsController* Instance();

    // --- state ---
    const std::vector<Achievement*>& Achievements() const { return currentQuestList; }
    const std::vector<Achievement*>& AllQuests() const { return achievements; }
    const std::vector<QuestGroup>& Groups() const { return questGroups; }
    bool IsTimeQuest() const { return useTimeQuests; }
    bool IsWork() const { return isWork; }
    bool HaveTargetAchieved() const { return haveTargetAchieved; }
    float RestDays() const { return restDays; }
    float RestHours() const { return restHours; }
    float RestMinutes() const { return restMinutes; }
    float RestSeconds() const { return restSeconds; }

    Event<int, int, int, float> TickRestDaysHourMinSecEvent;
    Event<double, double> TimePassedEvent;  // initTime, realTime
    Event<> TimerStartEvent;
    Event<bool> HaveTargetAchievedEvent;
    Event<> ChangeQuestListEvent;

    void CheckState();
    void CreateQuestList();
    void ResetExpiredQuests();
    void ResetAllQuests();
    // Replaces a quest in play by the next free one of its group; false when there is none or the
    // day's replacements are used up.
    bool RenewQuest(Achievement* quest);
    int ReplacementsLeftToday() const;
    // The first group holding the quest, or nullptr.
    const QuestGroup* GetGroup(const Achievement* quest) const;
    void Validate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CollectQuests();
    void StartNewTimer();
    void ContinueTimer();
    void Watch(std::shared_ptr<GlobalTimer> timer);
    void TickRestHandler(int days, int hours, int minutes, float seconds);
    void TimePassedHandler(double initTime, double realTime);
    bool InList(const Achievement* quest) const;
    static bool KeptOverPeriod(const Achievement& quest);

    std::vector<QuestGroup> questGroups;
    std::vector<Achievement*> achievements;
    std::vector<Achievement*> currentQuestList;
    struct QuestLink {
        Ref<Achievement> quest;
        EventToken countToken = 0;
        EventToken rewardToken = 0;
    };
    void UnlinkQuests();

    std::vector<QuestLink> questLinks_;
    std::shared_ptr<GlobalTimer> gTimer;
    // Its own draws, so a manager in the level never shifts the level's random sequence.
    Random rng_;
    bool isWork = false;
    bool haveTargetAchieved = false;
    float restDays = 0.0f;
    float restHours = 0.0f;
    float restMinutes = 0.0f;
    float restSeconds = 0.0f;
    bool duplicate_ = false;
};

}  // namespace qv
