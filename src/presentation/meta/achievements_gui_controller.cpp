/*
 * Keeps a badge in step with the quests manager: it takes the present state once, then follows the
 * manager's event until destroyed.
 */
#include "presentation/meta/achievements_gui_controller.h"

#include "platform/game_object.h"
#include "progression/quests/achievements_controller.h"

namespace qv {

void AchievementsGUIController::Start() {
    StartRoutine(Follow());
}

Routine AchievementsGUIController::Follow() {
    // Waiting out the frame lets a manager that registers later in the same frame still be found.
    // The lookup is not repeated.
    co_await WaitForEndOfFrame{};
    AchievementsController* manager = AchievementsController::Instance();
    if (!manager) {
        Show(false);
        co_return;
    }
    Show(manager->HaveTargetAchieved());
    manager_ = manager;
    token_ = manager->HaveTargetAchievedEvent.Add([this](bool on) { Show(on); });
}

void AchievementsGUIController::Show(bool on) {
    if (GameObject* badge = actionFlagImage.Get()) badge->SetActive(on);
}

void AchievementsGUIController::OnDestroy() {
    if (AchievementsController* m = manager_.Get()) m->HaveTargetAchievedEvent.Remove(token_);
}

}  // namespace qv
