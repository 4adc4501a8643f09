/*
 * Offers the daily reward and pays it out. The offering controller waits until the reward
 * controller is ready, checks that a day is due and opens the popup after a short delay. The popup
 * does not take the day from it but asks the reward controller again on refresh, then either marks
 * the due line for claiming or counts down to the next one. In the popup rewDay is the switch: at
 * 0 or above the button claims, at -1 it only closes.
 */
#include "presentation/meta/daily_reward_gui.h"

#include <cstdio>
#include <string>

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/ui/ui_text.h"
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

void DailyRewardPU::MarkLines(int line) {
    for (std::size_t i = 0; i < dailyRewardLines.size(); ++i)
        if (DailyRewardLine* l = dailyRewardLines[i].Get()) l->SetData(static_cast<int>(i), line);
}

void DailyRewardPU::RefreshWindow() {
    DailyRewardController* controller = DailyRewardController::Instance();
    if (!controller) return;
    rewDay = controller->RewardDay();
    const int n = static_cast<int>(dailyRewardLines.size());
    const int due = DailyRewardLines::DueLineIndex(rewDay, n, controller->RepeatingReward());
    // Both must hold: a due day that maps to no line is treated as nothing due.
    if (rewDay >= 0 && due >= 0) {
        currLine = dailyRewardLines[static_cast<std::size_t>(due)];
        MarkLines(due);
        // Line indexes start at 0, so due 2 reads "Day 3".
        SetTextString(statusText.Get(), "Day " + std::to_string(due + 1) + " is yours today");
        SetTextString(claimLabel.Get(), "Claim");
        return;
    }
    rewDay = -1;
    currLine = nullptr;
    MarkLines(DailyRewardLines::DueLineIndex(controller->NextRewardDay(), n, controller->RepeatingReward()));
    SetTextString(claimLabel.Get(), "Close");
    // Fills in the countdown at once instead of leaving the old text until the next frame.
    Update();
}

// Nothing due: the wait for the next day counts down while the window is open.
void DailyRewardPU::Update() {
    if (rewDay >= 0) return;
    DailyRewardController* controller = DailyRewardController::Instance();
    if (!controller) return;
    char wait[32];
    // Days are folded into the hours: 1 day and 3 hours left show as 27. Minutes and seconds are
    // padded to two digits.
    std::snprintf(wait, sizeof wait, "%d:%02d:%02d",
                  static_cast<int>(controller->RestDays() * 24.0f + controller->RestHours()),
                  static_cast<int>(controller->RestMinutes()), static_cast<int>(controller->RestSeconds()));
    SetTextString(statusText.Get(), std::string("Next reward in ") + wait);
}

void DailyRewardPU::Apply_Click() {
    DailyRewardController* controller = DailyRewardController::Instance();
    // Checked again at the controller: a second window open on the same day must not pay twice.
    if (rewDay >= 0 && controller && controller->RewardDay() >= 0) {
        // The reward and the end of its being due are saved together.
        PrefsBatch batch;
        controller->ApplyReward();
        if (DailyRewardLine* line = currLine.Get()) line->Apply();
    }
    // Cleared before closing, so another click on this window does not claim again.
    rewDay = -1;
    CloseWindow();
}

void DailyRewardGUIController::Start() {
    GetRuntime().Services().WhenReady<DailyRewardController>(
        *this, [this](DailyRewardController&) { StartRoutine(Offer()); });
}

// Each call reads the day anew, and nothing opens when no reward is due.
void DailyRewardGUIController::TimePassedEventHandler() {
    StartRoutine(Offer());
}

Routine DailyRewardGUIController::Offer() {
    DailyRewardController* controller = DailyRewardController::Instance();
    rewDay = controller ? controller->RewardDay() : -1;
    if (rewDay < 0) co_return;
    co_await WaitForSeconds{kOfferDelay};
    GuiController* gui = GuiController::Instance();
    if (gui && dailyRewardWindowTemplate) gui->ShowPopUp(dailyRewardWindowTemplate);
}

}  // namespace qv
