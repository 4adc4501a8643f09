/*
 * Shows the player's lives, coins and waiting time, and offers a life for coins or for a watched
 * video. Update refreshes the window each time it runs, so the countdown and the balances follow
 * changes made elsewhere without any event. The clicks only start something: a purchase normally
 * waits for a yes, and the video's life waits for a success report.
 */
#include "presentation/windows/life_shop_window_controller.h"

#include <cstdio>

#include "levelplay/data/game_construct_set.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/windows/level_window_context.h"
#include "progression/lives/get_250_coins.h"
#include "progression/lives/infinite_life_timer.h"
#include "progression/lives/life_inc_timer.h"
#include "progression/profile/match_player.h"

namespace qv {

namespace {

// The casts cut fractions off instead of rounding, so 5.9 prints as 05.
std::string TwoDigits(float a, float b) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(a), static_cast<int>(b));
    return buf;
}

}  // namespace

std::string LifeShopWindowController::RefillText() {
    MatchPlayer* player = MatchPlayer::Instance();
    if (!player) return "";
    // Unlimited lives are checked first, so the refill timer is not consulted while they last.
    // Days are folded into hours: 1 day, 2 hours and 5 minutes show as 26:05.
    if (player->HasInfiniteLife()) {
        InfiniteLifeTimer* t = InfiniteLifeTimer::Instance();
        return t ? "Unlimited lives for " +
                       TwoDigits(t->RestHours() + 24.0f * t->RestDays(), t->RestMinutes())
                 : "Unlimited lives";
    }
    LifeIncTimer* t = LifeIncTimer::Instance();
    if (!t || !t->IsWork()) return "Lives are full";
    // Hours are folded into minutes: 1 hour, 3 minutes and 7 seconds show as 63:07.
    return "Next life in " + TwoDigits(t->RestMinutes() + 60.0f * t->RestHours(), t->RestSeconds());
}

void LifeShopWindowController::RefreshWindow() {
    MatchPlayer* player = MatchPlayer::Instance();
    if (!player) return;
    if (UIText* t = livesText.Get()) t->text = std::to_string(player->Life());
    if (UIText* t = coinsText.Get()) t->text = std::to_string(player->Coins()) + " coins";
    if (UIText* t = timerText.Get()) t->text = RefillText();
    // While it opens or closes the window keeps its controls off itself.
    if (!IsVisible() || IsClosing()) return;
    // Both buttons work only below kLifeLimit lives, unless the game set is unlimited. They come
    // back on a later refresh once a life is spent.
    const bool unlimited = player->gcSet && player->gcSet->UnLimited();
    const bool room = unlimited || player->Life() < Get250Coins::kLifeLimit;
    for (Button* b : {buyButton.Get(), videoButton.Get()}) {
        if (b) b->interactable = room;
    }
}

void LifeShopWindowController::Update() {
    RefreshWindow();
}

void LifeShopWindowController::Buy_Click() {
    GuiController* gui = MGui() ? MGui() : GuiController::Instance();
    Ref<LifeShopWindowController> self(this);
    // The answer may come after the window is destroyed; nothing is bought then.
    auto buy = [self] {
        if (!self) return;
        if (Get250Coins* b = self->buyLife.Get()) b->GetaHeartforGold();
        self->RefreshWindow();
    };
    // With no controller to ask the question, the purchase runs at once.
    if (!gui) {
        buy();
        return;
    }
    gui->ShowMessageWithYesNoButton(
        "Buy a life?", "1 life for " + std::to_string(Get250Coins::kPrice) + " coins", buy, [] {});
}

void LifeShopWindowController::Video_Click() {
    if (!context) return;
    // The callback holds the shared context and not the window, so a watched video still gives its
    // life after the window has closed.
    auto ctx = context;
    context->ShowRewardedVideo(adName, [ctx](bool success) {
        if (!success) return;
        if (MatchPlayer* player = MatchPlayer::Instance()) player->AddLifes(1);
        ctx->LogEvent("Watch_Ad_Reward", "type", "Reward");
    });
}

}  // namespace qv
