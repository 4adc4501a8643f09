/*
 * Chooses which quests are in play, renews the choice when a timed period ends, and tells
 * listeners whether a reward is waiting. Start loads the quests before building the list, because
 * the list carries over those already marked as started. Update drives the timer; when it runs
 * out, TimePassedHandler resets expired quests, builds a new list and starts the next timer. Count
 * and reward events from the quests lead to CheckState, which passes on only a change in the
 * answer.
 */
#include "progression/quests/achievements_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "progression/analytics_log.h"
#include "progression/quests/achievement.h"
#include "progression/timers/global_timer.h"
#include "progression/timers/local_now.h"
#include "progression/timers/stamp_text.h"

namespace qv {

AchievementsController::~AchievementsController() = default;

AchievementsController* AchievementsController::Instance() {
    return CurrentService<AchievementsController>();
}

void AchievementsController::Awake() {
    isWork = false;
    Validate();
    if (!GetRuntime().Services().Claim(this)) {
        // Start and Update test this flag, so a duplicate neither touches the quests nor runs a
        // timer.
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void AchievementsController::OnDestroy() {
    UnlinkQuests();
}

// Quests may go before the manager (they are its children); only live ones are unsubscribed.
void AchievementsController::UnlinkQuests() {
    for (QuestLink& link : questLinks_) {
        if (Achievement* q = link.quest.Get()) {
            q->ChangeCurrentCountEvent.Remove(link.countToken);
            q->RewardReceivedEvent.Remove(link.rewardToken);
        }
    }
    questLinks_.clear();
}

void AchievementsController::Validate() {
    // The inner max guards std::clamp against crossed bounds: a minimum of 10 with a maximum of 5
    // gives 10. A fraction of a minute is dropped.
    const float clamped = std::clamp(static_cast<float>(questDurationMinutes), minQuestDuration,
                                     std::max(minQuestDuration, maxQuestDuration));
    questDurationMinutes = static_cast<int>(std::trunc(clamped));
}

void AchievementsController::Start() {
    if (duplicate_) return;
    // Seeding from the clock makes the quest choice vary between runs.
    rng_.Seed(static_cast<std::uint64_t>(LocalNow().ms));
    CollectQuests();
    for (Achievement* q : achievements) {
        q->Load();
        // The tokens are kept beside the quest so that UnlinkQuests can remove both handlers,
        // which capture this manager.
        QuestLink link{q, q->ChangeCurrentCountEvent.Add([this](int, int) { CheckState(); }),
                       q->RewardReceivedEvent.Add([this] { CheckState(); })};
        questLinks_.push_back(std::move(link));
    }
    if (useTimeQuests) {
        if (GlobalTimer::Exist(timerName))
            ContinueTimer();
        else
            StartNewTimer();
    }
    CreateQuestList();
    // Takes in what was just loaded, such as a quest finished in an earlier run but not yet
    // claimed.
    CheckState();
    // A quest screen waits for this (WhenReady), made before or after the manager.
    GetRuntime().Services().MarkReady(this);
}

void AchievementsController::CollectQuests() {
    achievements = gameObject().GetComponentsInChildren<Achievement>(true);
    questGroups.clear();
    for (const auto& child : gameObject().Children()) {
        // A direct child that is itself a quest stays in achievements but joins no group.
        // CreateQuestList draws on groups alone, so such a quest is never listed and is reset
        // there.
        if (!child->IsAlive() || child->GetComponent<Achievement>()) continue;
        QuestGroup group(*child);
        if (group.Length() > 0) questGroups.push_back(std::move(group));
    }
}

void AchievementsController::Update() {
    if (duplicate_ || !isWork || !gTimer) return;
    // This copy keeps the timer alive through its own Update. When time runs out, the handler
    // replaces gTimer, which could otherwise destroy the timer while it is still running.
    const std::shared_ptr<GlobalTimer> running = gTimer;
    running->Update();
}

// ---------------------------------------------------------------- timer

void AchievementsController::StartNewTimer() {
    if (debug) Log::Debug("start new timer: ", timerName);
    // Split into days, hours and minutes for the timer: 1530 minutes are 25 hours and 30 minutes,
    // passed as 1 day, 1 hour and 30 minutes.
    const int hours = questDurationMinutes / 60;
    const int minutes = questDurationMinutes % 60;
    Watch(std::make_shared<GlobalTimer>(timerName, static_cast<float>(hours / 24),
                                        static_cast<float>(hours % 24), static_cast<float>(minutes), 0.0f));
}

void AchievementsController::ContinueTimer() {
    if (debug) Log::Debug("start existing timer: ", timerName);
    Watch(std::make_shared<GlobalTimer>(timerName));
}

void AchievementsController::Watch(std::shared_ptr<GlobalTimer> timer) {
    gTimer = std::move(timer);
    gTimer->TickRestDaysHourMinSecEvent.Add(
        [this](int d, int h, int m, float s) { TickRestHandler(d, h, m, s); });
    gTimer->TimePassedEvent.Add(
        [this](double initTime, double realTime) { TimePassedHandler(initTime, realTime); });
    TimerStartEvent();
    isWork = true;
}

void AchievementsController::TickRestHandler(int days, int hours, int minutes, float seconds) {
    restDays = static_cast<float>(days);
    restHours = static_cast<float>(hours);
    restMinutes = static_cast<float>(minutes);
    restSeconds = seconds;
    TickRestDaysHourMinSecEvent(days, hours, minutes, seconds);
}

void AchievementsController::TimePassedHandler(double initTime, double realTime) {
    if (debug) Log::Debug("time passed");
    // Stays off while the quests change over; Watch turns it on again for the new timer.
    isWork = false;
    // Raised before the resets, so listeners still see the counts and the list of the period that
    // ended.
    TimePassedEvent(initTime, realTime);
    for (Achievement* q : achievements)
        if (!q->TargetAchieved() && !KeptOverPeriod(*q)) q->ResetCurrentCount();
    // Must run before CreateQuestList, which would otherwise carry expired quests over by their
    // started flags.
    ResetExpiredQuests();
    CreateQuestList();
    StartNewTimer();
}

// ---------------------------------------------------------------- the list

void AchievementsController::ResetExpiredQuests() {
    // A finished quest waits for its claim across periods; everything else starts over.
    for (Achievement* q : achievements)
        if ((!q->TargetAchieved() && !KeptOverPeriod(*q)) || q->RewardReceived()) q->FullReset();
}

// A row of days is longer than any quest period; resetting it with the period would make it
// impossible to finish.
bool AchievementsController::KeptOverPeriod(const Achievement& quest) {
    // Once claimed, a quest loses this protection and starts over with the rest.
    return quest.SpansPeriods() && quest.IsStarted() && !quest.RewardReceived();
}

void AchievementsController::ResetAllQuests() {
    // Clears only the started flags; counts and claims remain.
    for (Achievement* q : achievements) q->SetAsStarted(false);
}

// Each group offers at most one started quest, which keeps its place, and one candidate not yet
// started. Candidates fill the places left: with room for 3 and 2 carried over, one candidate
// enters.
void AchievementsController::CreateQuestList() {
    std::vector<Achievement*> carried;
    std::vector<Achievement*> candidates;
    for (const QuestGroup& g : questGroups) {
        if (Achievement* s = g.GetFirstStarted()) carried.push_back(s);
        if (Achievement* r = g.GetRandomNotStarted(rng_)) candidates.push_back(r);
    }
    currentQuestList = carried;
    // Signed arithmetic lets this go negative when more quests are carried than fit; they all stay
    // and none is added.
    const int room = questsCountOnScreen - static_cast<int>(currentQuestList.size());
    if (room > 0 && !candidates.empty()) {
        // Candidates stand in group order, so without this shuffle the first groups would always
        // win the free places.
        for (std::size_t i = candidates.size(); i > 1; --i)
            std::swap(candidates[i - 1],
                      candidates[static_cast<std::size_t>(rng_.Range(0, static_cast<int>(i)))]);
        const std::size_t take = std::min(static_cast<std::size_t>(room), candidates.size());
        currentQuestList.insert(currentQuestList.end(), candidates.begin(),
                                candidates.begin() + static_cast<long>(take));
        // Quests carried over are written again but raise no event, as their flag does not change.
        for (Achievement* q : currentQuestList) q->SetAsStarted(true);
    }
    // Leaves no started flag outside the list, so the next build cannot carry over a quest that
    // was not shown.
    for (Achievement* q : achievements)
        if (!InList(q)) q->FullReset();
    ChangeQuestListEvent();
}

bool AchievementsController::InList(const Achievement* quest) const {
    return std::find(currentQuestList.begin(), currentQuestList.end(), quest) != currentQuestList.end();
}

const QuestGroup* AchievementsController::GetGroup(const Achievement* quest) const {
    // Null for a quest outside the groups, which RenewQuest treats as having no replacement.
    for (const QuestGroup& g : questGroups)
        if (g.ContainsQuest(quest)) return &g;
    return nullptr;
}

namespace {

// Today's date as the stamp text writes it, without the time.
std::string TodayStamp() {
    const std::string stamp = FormatStamp(LocalNow());
    return stamp.substr(0, stamp.find(' '));
}

}  // namespace

int AchievementsController::ReplacementsLeftToday() const {
    // Holds the date, a space and the number used. With 3 allowed per day and today's entry ending
    // in 2, one is left; text that is not a number counts as 0.
    const std::string stored = PlayerPrefs::GetString(replacementsSaveKey, "");
    const std::string today = TodayStamp();
    int used = 0;
    // Another day's count (or a damaged one) starts the day afresh.
    if (stored.rfind(today + " ", 0) == 0) used = std::max(0, std::atoi(stored.c_str() + today.size() + 1));
    return std::max(0, replacementsPerDay - used);
}

// Swaps a listed quest for one from the same group, in the same place on the list. Returns false,
// with nothing changed, if the quest is not listed, the day's allowance is spent or the group has
// no quest to offer.
bool AchievementsController::RenewQuest(Achievement* quest) {
    Log::Debug("Renew quest");
    auto place = std::find(currentQuestList.begin(), currentQuestList.end(), quest);
    if (place == currentQuestList.end()) return false;
    const int left = ReplacementsLeftToday();
    if (left <= 0) return false;
    // The old quest leaves play, the new one enters it and the day's count grows in one save.
    PrefsBatch batch;
    const QuestGroup* group = GetGroup(quest);
    // Chosen before the old quest leaves play, so a quest is never replaced by itself.
    Achievement* next = group ? group->GetFirstNotStarted() : nullptr;
    if (!next) return false;
    quest->SetAsStarted(false);
    // The progress made is given up, so the quest begins at 0 if it is chosen again.
    quest->ResetCurrentCount();
    next->SetAsStarted(true);
    *place = next;
    // Writes the number used including this one: with 3 per day and 2 left before the swap, 3 - 2
    // + 1 stores 2.
    PlayerPrefs::SetString(replacementsSaveKey,
                           TodayStamp() + " " + std::to_string(replacementsPerDay - left + 1));
    ChangeQuestListEvent();
    return true;
}

void AchievementsController::CheckState() {
    // Looks at all quests, not just the listed ones. OnGetRewardEvent marks the claim before
    // raising its event, so a quest just claimed no longer counts here.
    const bool achieved = std::any_of(achievements.begin(), achievements.end(), [](const Achievement* q) {
        return q->CurrentCount() >= q->targetCount && !q->RewardReceived();
    });
    // A second quest finished while another still waits for its claim therefore raises nothing.
    if (achieved == haveTargetAchieved) return;
    haveTargetAchieved = achieved;
    HaveTargetAchievedEvent(haveTargetAchieved);
    Analytics::LogEvent(analytics, "Quest_Claim", {{"type", "QuestClaim"}});
}

}  // namespace qv
