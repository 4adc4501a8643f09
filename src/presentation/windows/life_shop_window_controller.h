#pragma once
// The life shop ("lifeshop"): the lives the player has and when the next one comes, one life for
// 250 coins, or one for watching a rewarded video.

#include <memory>
#include <string>

#include "platform/object_ref.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

class Button;
class Get250Coins;
class UIText;
struct LevelWindowContext;

class LifeShopWindowController final : public PopUpsController {
public:
    std::shared_ptr<LevelWindowContext> context;
    Ref<UIText> livesText;
    Ref<UIText> timerText;
    Ref<UIText> coinsText;
    Ref<Get250Coins> buyLife;
    // Switched off while the lives are full: nothing to buy or to watch a video for.
    Ref<Button> buyButton;
    Ref<Button> videoButton;
    std::string adName = "RV_1_Live";

    void RefreshWindow() override;
    // Asks first: coins are spent only on the player's Yes.
    void Buy_Click();
    void Video_Click();
    void Close_Click() { CloseWindow(); }

    // "Full", "Next life in 12:05", or the infinite-life countdown.
    static std::string RefillText();

protected:
    void Update() override;
};

}  // namespace qv
