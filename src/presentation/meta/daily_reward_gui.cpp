#include "presentation/meta/daily_reward_gui.h"

#include "platform/game_object.h"
#include "presentation/popups/gui_controller.h"
#include "progression/daily/daily_reward_controller.h"
#include "progression/daily/daily_reward_lines.h"

namespace qv {

void DailyRewardLine::SetData(int day, int rewardDay) {
    if (GameObject* g = rewardReceivedImage.Get()) g->SetActive(day < rewardDay);
    if (GameObject* g = currentDayImage.Get()) g->SetActive(day == rewardDay);
    if (day == rewardDay)
        StartCurrentRewardDayEvent();
    else if (day < rewardDay)
        StartOldRewardDayEvent();
    else
        StartNextRewardDayEvent();
}

void DailyRewardPU::RefreshWindow() {
    DailyRewardController* controller = DailyRewardController::Instance();
    rewDay = controller ? controller->RewardDay() : -1;
    if (rewDay < 0) return;
    const int n = static_cast<int>(dailyRewardLines.size());
    const int due = DailyRewardLines::DueLineIndex(rewDay, n, controller->RepeatingReward());
    if (due < 0) return;
    currLine = dailyRewardLines[static_cast<std::size_t>(due)];
    for (int i = 0; i < n; ++i)
        if (DailyRewardLine* line = dailyRewardLines[static_cast<std::size_t>(i)].Get())
            line->SetData(i, due);
}

void DailyRewardPU::Apply_Click() {
    DailyRewardController* controller = DailyRewardController::Instance();
    // Checked again at the controller: a second window open on the same day must not pay twice.
    if (rewDay >= 0 && controller && controller->RewardDay() >= 0) {
        controller->ApplyReward();
        if (DailyRewardLine* line = currLine.Get()) line->Apply();
    }
    rewDay = -1;
    CloseWindow();
}

void DailyRewardGUIController::Start() {
    StartRoutine(Offer(true));
}

void DailyRewardGUIController::TimePassedEventHandler() {
    StartRoutine(Offer(false));
}

Routine DailyRewardGUIController::Offer(bool waitForController) {
    if (waitForController) {
        while (!DailyRewardController::Instance() || !DailyRewardController::Instance()->Started())
            co_await WaitForEndOfFrame{};
    }
    DailyRewardController* controller = DailyRewardController::Instance();
    rewDay = controller ? controller->RewardDay() : -1;
    if (rewDay < 0) co_return;
    co_await WaitForSeconds{kOfferDelay};
    GuiController* gui = GuiController::Instance();
    if (gui && dailyRewardWindowTemplate) gui->ShowPopUp(dailyRewardWindowTemplate);
}

}  // namespace qv
