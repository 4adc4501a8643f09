#pragma once
// The almost-lost offer for coins: a few more moves for a price, or give up the level.

#include <memory>

#include "platform/object_ref.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

class UIText;
struct LevelWindowContext;

class AlmostWindowController final : public PopUpsController {
public:
    std::shared_ptr<LevelWindowContext> context;
    Ref<UIText> missionDescriptionText;
    Ref<UIText> targetCountText;
    Ref<UIText> offerText;
    Ref<UIText> priceText;
    int coins = 200;
    int moves = 5;

    void RefreshWindow() override;
    // Pays and plays on; with too few coins nothing is taken and the shop is offered.
    void Play_Click();
    void Close_Click();
};

}  // namespace qv
