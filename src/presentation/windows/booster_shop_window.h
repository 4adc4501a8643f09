#pragma once
// The booster shop: one booster or a pack of them for coins. Without enough coins the window says
// "Sorry!" and nothing is bought; after a purchase it closes, and the footer button shows the
// new count. Opened by the footer button (Booster::CreateWindow) with the template below.

#include <functional>
#include <string>

#include "platform/object_ref.h"
#include "platform/template.h"
#include "presentation/popups/pop_ups_controller.h"
#include "progression/inventory/purchase_booster.h"

namespace qv {

class Booster;
class MatchPlayer;
class UIText;

namespace WindowDescriptions {
inline constexpr const char* kBoosterShop = "BoosterShop";
}  // namespace WindowDescriptions

struct BoosterShopSettings {
    int price = 100;
    int packCount = 5;
    int packPrice = 400;
    // The profile that pays; unset: the scene's.
    MatchPlayer* player = nullptr;
};

class BoosterShopWindowController final : public PopUpsController {
public:
    // The booster on sale, by id: the program-wide booster is looked up at every use.
    int boosterId = 0;
    PurchaseBoosterPack single;
    PurchaseBoosterPack pack;
    Ref<UIText> coinsText;
    Ref<UIText> ownedText;

    void Configure(Booster* booster, const BoosterShopSettings& settings);
    void RefreshWindow() override;
    void Buy_Click() { Buy(single); }
    void BuyPack_Click() { Buy(pack); }
    void Close_Click() { CloseWindow(); }

private:
    void Buy(PurchaseBoosterPack& offer);
    MatchPlayer* Player() const;
};

// The shop window of one booster; its name is the description the window is found by.
Template BoosterShopWindowTemplate(Booster* booster, BoosterShopSettings settings = {});
// The shop for any booster, for the footer's buttons (MakeBoosterButtonFactory).
std::function<Template(Booster*)> BoosterShopWindows(BoosterShopSettings settings = {});

}  // namespace qv
