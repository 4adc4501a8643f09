/*
 * Carries out the player's answer for the almost-lost windows, working only on the window and
 * context passed in. Paying leads from PayCoins to GrantContinuation, and giving up goes through
 * GiveUp; both paths end in WinController::CheckResult, which decides how the level goes on.
 */
#include "presentation/windows/almost_offer.h"

#include "levelplay/result/game_target.h"
#include "levelplay/result/win_controller.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/windows/level_window_context.h"
#include "progression/profile/match_player.h"

namespace qv::AlmostOffer {

std::string TargetCountText(const LevelWindowContext& context) {
    WinController* win = context.Win();
    GameTarget* target = win ? win->CurrentGameTarget() : nullptr;
    if (!target) return {};
    return std::to_string(target->CurrentCount()) + "/" + std::to_string(target->TargetCount());
}

std::string OfferText(const LevelWindowContext& context, int moves) {
    const WinController* win = context.Win();
    if (win && win->IsTimeLevel())
        return "+" + std::to_string(WinController::kResetTimeSeconds) + " seconds to finish it";
    return "+" + std::to_string(moves) + " moves to finish it";
}

void GrantContinuation(const LevelWindowContext& context, int moves) {
    WinController* win = context.Win();
    if (!win) return;
    // The moves argument counts only on untimed levels; a timed one gets its time from the win
    // controller.
    if (win->IsTimeLevel()) {
        win->InitResetTime();
    } else {
        win->AddMoves(moves);
    }
    win->CheckResult();
}

bool PayCoins(PopUpsController& window, const LevelWindowContext& context, int price, int moves) {
    MatchPlayer* player = context.Player();
    // Exactly the price is enough: 200 coins pay a price of 200. A missing profile is refused like
    // an empty purse.
    if (!player || player->Coins() < price) {
        if (GuiController* gui = window.MGui() ? window.MGui() : GuiController::Instance()) {
            // The shop opens from the notice's callback, which may run after the controller is
            // gone, so a Ref is captured.
            Ref<GuiController> g(gui);
            gui->ShowNotice("Sorry!", "you don't have enough coins.", [g] {
                if (g) g->ShowPopUpByDescription(kShopDescription);
            });
        }
        return false;
    }
    window.CloseWindow();
    player->AddCoins(-price);
    GrantContinuation(context, moves);
    return true;
}

void GiveUp(PopUpsController& window, const LevelWindowContext& context) {
    window.CloseWindow();
    if (WinController* win = context.Win()) {
        // Must come before the check, or CheckResult would still find the offer set.
        win->SetAlmost(nullptr);
        win->CheckResult();
    }
}

}  // namespace qv::AlmostOffer
