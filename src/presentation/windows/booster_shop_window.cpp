/*
 * Builds the booster shop window and carries out its purchases. BoosterShopWindows gives a factory
 * that makes one Template per booster; the template's build function creates the objects,
 * configures the controller and wires the buttons. Both buy buttons lead to Buy, which differs
 * only in the offer it is given. The controller keeps the booster's id and looks the booster up
 * again when it refreshes or buys.
 */
#include "presentation/windows/booster_shop_window.h"

#include "presentation/ui/keyboard_shortcut.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/gui_fader_v2.h"
#include "presentation/windows/window_templates.h"
#include "progression/profile/match_player.h"
#include "shooting/boosters/booster.h"

namespace qv {

namespace {

const Color kGold{1.0f, 0.86f, 0.30f, 1.0f};
const Color kSoft{0.86f, 0.90f, 1.0f, 1.0f};

// The listener holds a Ref to the window, so a click that arrives after the window is destroyed
// does nothing. A null button is skipped.
template <class W>
void OnClick(Button* button, W* window, void (W::*action)()) {
    if (!button) return;
    button->onClick.Add([w = Ref<W>(window), action] {
        if (W* target = w.Get()) (target->*action)();
    });
}

// With the default settings the pack reads "5 for 400" and the single booster "1 for 100".
std::string Offer(int count, int price) {
    return std::to_string(count) + " for " + std::to_string(price);
}

}  // namespace

// Must run before the first purchase, because it gives both offers their count, price and paying
// profile. A null booster is kept as id 0.
void BoosterShopWindowController::Configure(Booster* booster, const BoosterShopSettings& settings) {
    boosterId = booster ? booster->ID() : 0;
    single.booster = booster;
    single.count = 1;
    single.price = settings.price;
    single.player = settings.player;
    pack.booster = booster;
    pack.count = settings.packCount;
    pack.price = settings.packPrice;
    pack.player = settings.player;
}

// Configure gives both offers the same profile, so the single offer's one stands for both.
MatchPlayer* BoosterShopWindowController::Player() const {
    return single.player ? single.player : MatchPlayer::Instance();
}

// A missing profile or booster shows as 0, so the template's placeholder texts never stay.
void BoosterShopWindowController::RefreshWindow() {
    MatchPlayer* p = Player();
    Booster* b = Booster::Find(boosterId);
    SetTextString(coinsText.Get(), std::to_string(p ? p->Coins() : 0));
    SetTextString(ownedText.Get(), "You have " + std::to_string(b ? b->Count() : 0));
}

void BoosterShopWindowController::Buy(PurchaseBoosterPack& offer) {
    if (IsClosing()) return;
    // The booster may have gone with a fresh program state since the window was made.
    offer.booster = Booster::Find(boosterId);
    // With no booster to sell the window closes without a message and no coins are touched.
    if (!offer.booster) {
        CloseWindow();
        return;
    }
    bool bought = false;
    // The result of Purchase is read from CompleteEvent, so a temporary listener notes it. The
    // event counts only if it fires before Purchase returns. The listener refers to a local
    // variable and must be removed before this method ends.
    const EventToken done = offer.CompleteEvent.Add([&bought] { bought = true; });
    offer.Purchase();
    offer.CompleteEvent.Remove(done);
    if (bought) {
        RefreshWindow();
        CloseWindow();
        return;
    }
    // The window stays open behind the notice, so the player can still choose the other offer or
    // close it.
    GuiController* gui = MGui() ? MGui() : GuiController::Instance();
    if (gui) gui->ShowNotice("Sorry!", "you don't have enough coins.", nullptr);
}

Template BoosterShopWindowTemplate(Booster* booster, BoosterShopSettings settings) {
    using namespace WindowParts;
    // The texts are copied now and the build function captures the id, not the booster pointer, so
    // the template can be used after this booster object is gone.
    const std::string title = booster ? booster->Kind().name : std::string("Booster");
    const std::string picture = booster ? booster->Kind().GuiImage() : std::string();
    const std::string description = booster ? booster->Kind().description : std::string();
    const int id = booster ? booster->ID() : 0;
    return {WindowDescriptions::kBoosterShop,
            [id, settings, title, picture, description](GameObject* parent) -> GameObject& {
                // Without a parent the window is created in the current runtime.
                Runtime& rt = parent ? parent->GetRuntime() : Runtime::Current();
                GameObject& root = rt.CreateObject("BoosterShopWindow", parent);
                root.AddComponent<RectTransform>()->Stretch();
                auto* w = root.AddComponent<BoosterShopWindowController>();
                // The booster is looked up when the window is built, not when the template was
                // made.
                w->Configure(Booster::Find(id), settings);
                Frame f = BuildFrame(&root, "BoosterShop", {440, 520}, title);
                f.fader->winOptions =
                    WindowOpions(MoveAnim{Position::Center, 0.3f}, MoveAnim{Position::AsIs, 0.25f});
                // The constructor above takes only the opening and closing moves; the starting
                // position and the easing are set separately.
                f.fader->winOptions.instantiatePosition = Position::MiddleBottomOut;
                f.fader->winOptions.inEase = EaseAnim::EaseOutCubic;
                GameObject& p = f.panel->gameObject();
                if (!picture.empty()) AddImage(p, "Icon", picture, {-120, 135}, {80, 80});
                w->ownedText = AddText(p, "Owned", "", 26.0f, {60, 150}, {220, 40}, true);
                AddImage(p, "CoinIcon", "coin_icon", {20, 105}, {36, 36}, Color::White());
                w->coinsText = AddText(p, "Coins", "0", 28.0f, {90, 105}, {120, 40}, true, kGold);
                w->coinsText->minFontSize = 16.0f;
                AddText(p, "Description", description, 22.0f, {0, 40}, {380, 70}, false, kSoft);
                Button* one = AddButton(p, "BuyButton", "Buy " + Offer(1, settings.price), "button", {0, -45},
                                        {300, 70});
                Button* many =
                    AddButton(p, "BuyPackButton", "Buy " + Offer(settings.packCount, settings.packPrice),
                              "button_blue", {0, -125}, {300, 70});
                Button* close = AddButton(p, "CloseButton", "Close", "button_red", {0, -205}, {180, 56});
                // Only Close gets a key here. Neither buy button is marked, so spending coins
                // takes a click on the button itself.
                MarkShortcut(close, Key::Escape);
                OnClick(one, w, &BoosterShopWindowController::Buy_Click);
                OnClick(many, w, &BoosterShopWindowController::BuyPack_Click);
                OnClick(close, w, &BoosterShopWindowController::Close_Click);
                return root;
            }};
}

std::function<Template(Booster*)> BoosterShopWindows(BoosterShopSettings settings) {
    // The settings are copied into the factory, so each booster's window has the same prices and
    // payer.
    return [settings](Booster* booster) { return BoosterShopWindowTemplate(booster, settings); };
}

}  // namespace qv
