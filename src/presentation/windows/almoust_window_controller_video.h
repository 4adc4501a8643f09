#pragma once
// The almost-lost offer with a choice: watch a rewarded video or pay coins for a few more moves
// (more time on a timed level), or give up the level. The video grants only when it was watched.

#include <memory>
#include <string>

#include "platform/object_ref.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

class UIText;
struct LevelWindowContext;

class AlmoustWindowControllerVideo final : public PopUpsController {
public:
    std::shared_ptr<LevelWindowContext> context;
    Ref<UIText> missionDescriptionText;
    Ref<UIText> targetCountText;
    Ref<UIText> offerText;
    Ref<UIText> priceText;
    std::string adName = "RV_5_Moves";
    int moves = 5;
    int coins = 200;

    void RefreshWindow() override;
    // Watch a video.
    void Play_Click();
    // Pay coins.
    void Play_Click1();
    void Close_Click();

private:
    void RewardHandler(bool success);
};

}  // namespace qv
