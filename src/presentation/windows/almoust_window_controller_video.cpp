/*
 * Runs the almost-lost offer that is settled with coins or a watched video. Coins go straight to
 * AlmostOffer, while the video path starts in Play_Click and ends in RewardHandler once the
 * advertising service reports. A granted video closes the window first and then continues the
 * level through the same GrantContinuation as a payment.
 */
#include "presentation/windows/almoust_window_controller_video.h"

#include <string>

#include "levelplay/result/win_controller.h"
#include "platform/ads.h"
#include "platform/log.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/windows/almost_offer.h"
#include "presentation/windows/level_window_context.h"

namespace qv {

void AlmoustWindowControllerVideo::RefreshWindow() {
    std::string mission = context ? context->MissionDescription() : std::string();
    SetTextString(missionDescriptionText.Get(), mission);
    if (UIText* t = missionDescriptionText.Get()) t->SetEnabled(!mission.empty());
    if (context) SetTextString(targetCountText.Get(), AlmostOffer::TargetCountText(*context));
    if (context) SetTextString(offerText.Get(), AlmostOffer::OfferText(*context, moves));
    SetTextString(priceText.Get(), "Buy for " + std::to_string(coins));
}

void AlmoustWindowControllerVideo::Play_Click1() {
    if (context) AlmostOffer::PayCoins(*this, *context, coins, moves);
}

void AlmoustWindowControllerVideo::Play_Click() {
    // A context without an advertising service stops here, since ShowRewardedVideo would then
    // return without ever reporting back.
    if (!context || !context->ads || IsClosing()) return;
    // The report can come after the window is destroyed; the Ref is then empty and the report is
    // dropped.
    Ref<AlmoustWindowControllerVideo> self(this);
    context->ShowRewardedVideo(adName, [self](bool success) {
        if (self) self->RewardHandler(success);
    });
}

void AlmoustWindowControllerVideo::RewardHandler(bool success) {
    // A late report for a window the player has already left changes nothing.
    if (IsClosing() || !context) return;
    if (!success) {
        // The offer stays open: the player may still pay or give up.
        if (GuiController* gui = MGui() ? MGui() : GuiController::Instance())
            gui->ShowNotice("Sorry!", "The video could not be shown.", nullptr);
        return;
    }
    WinController* win = context->Win();
    CloseWindow();
    // This branch only logs, and only the moves case sends an analytics event; GrantContinuation
    // below chooses between time and moves by itself.
    if (win && win->IsTimeLevel()) {
        Log::Debug("TimeLevel ");
    } else {
        Log::Debug("MovesLevel ");
        context->LogEvent("RW_Moves_5", "type", "Reward");
    }
    AlmostOffer::GrantContinuation(*context, moves);
}

void AlmoustWindowControllerVideo::Close_Click() {
    if (context) {
        AlmostOffer::GiveUp(*this, *context);
    } else {
        CloseWindow();
    }
}

}  // namespace qv
