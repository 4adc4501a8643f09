/*
 * Fills the almost-lost window from the shared context and hands both answers to AlmostOffer.
 * Without a context the count and offer texts stay untouched, paying does nothing, and closing
 * just closes the window.
 */
#include "presentation/windows/almost_window_controller.h"

#include <string>

#include "platform/ui/ui_text.h"
#include "presentation/windows/almost_offer.h"
#include "presentation/windows/level_window_context.h"

namespace qv {

void AlmostWindowController::RefreshWindow() {
    std::string mission = context ? context->MissionDescription() : std::string();
    SetTextString(missionDescriptionText.Get(), mission);
    // Set on each refresh, so a text hidden for an empty mission returns with the next non-empty
    // one.
    if (UIText* t = missionDescriptionText.Get()) t->SetEnabled(!mission.empty());
    if (context) SetTextString(targetCountText.Get(), AlmostOffer::TargetCountText(*context));
    if (context) SetTextString(offerText.Get(), AlmostOffer::OfferText(*context, moves));
    SetTextString(priceText.Get(), "Buy for " + std::to_string(coins));
}

void AlmostWindowController::Play_Click() {
    if (context) AlmostOffer::PayCoins(*this, *context, coins, moves);
}

void AlmostWindowController::Close_Click() {
    if (context) {
        AlmostOffer::GiveUp(*this, *context);
    } else {
        CloseWindow();
    }
}

}  // namespace qv
