/*
 * Trades a watched video for coins: Video_Click starts the video, and RewardHandler takes its
 * result, adds the coins, redraws the total and thanks the player.
 */
#include "presentation/windows/shop_life_window_controller.h"

#include "platform/ads.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/windows/level_window_context.h"
#include "progression/profile/match_player.h"

namespace qv {

void ShopLifeWindowController::RefreshWindow() {
    MatchPlayer* p = context ? context->Player() : MatchPlayer::Instance();
    SetTextString(coinsText.Get(), std::to_string(p ? p->Coins() : 0));
    SetTextString(offerText.Get(), "Watch a video\nfor " + std::to_string(coinsForVideo) + " coins");
}

void ShopLifeWindowController::Video_Click() {
    if (!context || !context->ads || IsClosing()) return;
    // The video may end after the window is gone; the weak reference then makes the callback do
    // nothing.
    Ref<ShopLifeWindowController> self(this);
    context->ShowRewardedVideo(adName, [self](bool success) {
        if (self) self->RewardHandler(success);
    });
}

void ShopLifeWindowController::RewardHandler(bool success) {
    if (IsClosing() || !context) return;
    GuiController* gui = MGui() ? MGui() : GuiController::Instance();
    if (!success) {
        if (gui) gui->ShowNotice("Sorry!", "The video could not be shown.", nullptr);
        return;
    }
    // The coins go in before RefreshWindow, so the total on show includes them: 50 coins become
    // 150 with the default reward.
    if (MatchPlayer* p = context->Player()) p->AddCoins(coinsForVideo);
    RefreshWindow();
    if (gui)
        gui->ShowMessage("Thank you!", "+" + std::to_string(coinsForVideo) + " coins", kMessageSeconds,
                         nullptr);
}

}  // namespace qv
