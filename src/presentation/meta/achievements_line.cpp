/*
 * Builds a quest's row and keeps it current. CreateInstance binds the row to its quest and fills
 * it in, then Start subscribes to the quest's events, so the quest has to be set before Start
 * runs. Count changes pass through ChangeCountHandler, which redraws the row and raises the row's
 * own events for its listeners. Claim and replace clicks go the other way, to the quest and to the
 * quests controller.
 */
#include "presentation/meta/achievements_line.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "progression/analytics_log.h"
#include "progression/quests/achievement.h"
#include "progression/quests/achievements_controller.h"

namespace qv {

AchievementsLine* AchievementsLine::CreateInstance(GameObject* parent, Achievement* quest) {
    if (!quest) return nullptr;
    GameObject* go = quest->CreateGuiLine(parent);
    if (!go) return nullptr;
    auto* line = go->GetComponentInChildren<AchievementsLine>(true);
    if (!line) return nullptr;
    // Set before ChangeCountHandler below, because RefreshRewardGroup does nothing while the row
    // has no quest.
    line->achievement = quest;
    if (UIText* d = line->descriptionText.Get()) d->text = quest->description;
    if (UIText* r = line->rewardText.Get()) r->text = quest->rewardText;
    line->ChangeCountHandler(quest->CurrentCount(), quest->targetCount);
    return line;
}

void AchievementsLine::Start() {
    Achievement* quest = achievement.Get();
    if (!quest) return;
    // Remembered apart from the public achievement field, so that Unsubscribe removes the tokens
    // from the quest that issued them even if that field is changed later.
    subscribed_ = quest;
    countToken_ = quest->ChangeCurrentCountEvent.Add([this](int c, int t) { ChangeCountHandler(c, t); });
    resetToken_ = quest->ResetReceivedEvent.Add([this] { RefreshRewardGroup(); });
    rewardToken_ = quest->RewardReceivedEvent.Add([this] {
        RefreshRewardGroup();
        RewardReceivedEvent();
    });
}

void AchievementsLine::OnDestroy() {
    Unsubscribe();
}

void AchievementsLine::Unsubscribe() {
    if (Achievement* quest = subscribed_.Get()) {
        quest->ChangeCurrentCountEvent.Remove(countToken_);
        quest->ResetReceivedEvent.Remove(resetToken_);
        quest->RewardReceivedEvent.Remove(rewardToken_);
    }
    subscribed_.Reset();
}

void AchievementsLine::ChangeCountHandler(int current, int target) {
    if (UIText* t = countText.Get()) t->text = std::to_string(current) + "/" + std::to_string(target);
    RefreshRewardGroup();
    // A count of 2 with a target of 5 gives 0.4. A target of 0 would divide by zero, so it counts
    // as full progress.
    ChangeProgressEvent(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f);
    TargetAchievedEvent(current >= target);
}

// An open quest shows the reward preview, a finished one the claim button, and a claimed one
// neither.
void AchievementsLine::RefreshRewardGroup() {
    Achievement* quest = achievement.Get();
    if (!quest) return;
    const bool received = quest->RewardReceived();
    const bool done = quest->TargetAchieved();
    if (GameObject* b = getButton.Get()) b->SetActive(done && !received);
    if (GameObject* g = rewardGroup.Get()) g->SetActive(!done && !received);
}

void AchievementsLine::GetButton_Click() {
    Achievement* quest = achievement.Get();
    if (!quest) return;
    if (quest->RewardReceived()) {
        Log::Debug("reward received");
        return;
    }
    if (quest->TargetAchieved()) quest->OnGetRewardEvent();
}

void AchievementsLine::RenewButton_Click() {
    GuiController* gui = GuiController::Instance();
    AchievementsController* quests = AchievementsController::Instance();
    // The fourth of a day is refused, with the reason.
    if (quests && quests->ReplacementsLeftToday() <= 0) {
        if (gui) gui->ShowNotice("Sorry!", "You have replaced 3 tasks today. New ones tomorrow.", nullptr);
        return;
    }
    // Without a template or a GUI there is no way to ask, so the quest is replaced at once.
    if (!renewMessage || !gui) {
        RenewTask();
        return;
    }
    // The answer may come after the row has been destroyed, so the callback holds a Ref and then
    // does nothing.
    Ref<AchievementsLine> self(this);
    gui->CreateMessage(
        renewMessage, "Are you sure?", "You can replace 3 tasks per day",
        [self] {
            if (AchievementsLine* l = self.Get()) l->RenewTask();
        },
        [] {}, nullptr);
    AchievementsController* manager = AchievementsController::Instance();
    Analytics::LogEvent(manager ? manager->analytics : nullptr, "Replace_Quest", {{"type", "ReplaceQuest"}});
}

void AchievementsLine::RenewTask() {
    AchievementsController* manager = AchievementsController::Instance();
    if (manager && achievement) manager->RenewQuest(achievement.Get());
}

}  // namespace qv
