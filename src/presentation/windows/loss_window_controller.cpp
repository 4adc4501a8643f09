#include "presentation/windows/loss_window_controller.h"

#include <string>

#include "platform/ui/ui_text.h"
#include "presentation/windows/level_window_context.h"

namespace qv {

void LossWindowController::RefreshWindow() {
    SetTextString(levelNumberText.Get(), std::to_string(LevelWindowContext::LevelNumber()));
    std::string mission = context ? context->MissionDescription() : std::string();
    SetTextString(missionDescriptionText.Get(), mission);
    if (UIText* t = missionDescriptionText.Get()) t->SetEnabled(!mission.empty());
}

void LossWindowController::Retry_Click() {
    // Without a life the window stays, under the life shop, for another try once one is bought.
    if (context && !context->MayEnterLevel()) return;
    CloseWindow();
    if (context) context->LoadScene(LevelWindowScenes::kLevel);
}

void LossWindowController::Cancel_Click() {
    CloseWindow();
    if (context) context->LoadScene(LevelWindowScenes::kMap);
}

}  // namespace qv
