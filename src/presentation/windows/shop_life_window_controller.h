#pragma once
// The coin shop the game can offer without payments: coins for watching a rewarded video.

#include <memory>
#include <string>

#include "platform/object_ref.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

class UIText;
struct LevelWindowContext;

class ShopLifeWindowController final : public PopUpsController {
public:
    static constexpr float kMessageSeconds = 2.0f;

    std::shared_ptr<LevelWindowContext> context;
    Ref<UIText> coinsText;
    Ref<UIText> offerText;
    std::string adName = "RV_Coins";
    int coinsForVideo = 100;

    void RefreshWindow() override;
    void Video_Click();
    void Close_Click() { CloseWindow(); }

private:
    void RewardHandler(bool success);
};

}  // namespace qv
