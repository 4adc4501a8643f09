#pragma once
// The window after a lost level: the level number and the mission; try again or go to the map.

#include <memory>

#include "platform/object_ref.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

class UIText;
struct LevelWindowContext;

class LossWindowController final : public PopUpsController {
public:
    std::shared_ptr<LevelWindowContext> context;
    Ref<UIText> missionDescriptionText;
    Ref<UIText> levelNumberText;
    bool useAds = true;

    void RefreshWindow() override;
    void Retry_Click();
    void Cancel_Click();
};

}  // namespace qv
