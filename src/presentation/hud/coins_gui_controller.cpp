/*
 * Keeps a text in step with the coins of a profile. Start waits for the profile to load, then
 * Connect subscribes to its events and seeds the counting tween with the current balance. From
 * then on a change runs through the tween and may start the coin burst, while a load sets the
 * number directly. lastBalance_ is updated on both paths, so a rise is judged against the latest
 * known balance.
 */
#include "presentation/hud/coins_gui_controller.h"

#include "platform/game_object.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/coin_proc_anim.h"
#include "presentation/hud/profile_ready.h"
#include "progression/profile/match_player.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

std::string CoinsGUIController::BalanceText(int balance) {
    return balance <= 0 ? "0" : std::to_string(balance);
}

void CoinsGUIController::Start() {
    WhenProfileLoaded(*this, player, [this](MatchPlayer& p) { Connect(p); });
}

void CoinsGUIController::Connect(MatchPlayer& profile) {
    MatchPlayer* p = &profile;
    followed_ = p;
    lastBalance_ = p->Coins();
    changeToken_ = p->ChangeCoinsEvent.Add([this](int v) { ChangeBalanceHandler(v); });
    loadToken_ = p->LoadCoinsEvent.Add([this](int v) { LoadBalanceHandler(v); });
    if (UIText* text = balanceAmountText.Get()) {
        Ref<UIText> ref = text;
        coinsTween = std::make_unique<TweenIntValue>(&text->gameObject(), p->Coins(), kMinCountTime,
                                                     kMaxCountTime, true, [ref](int v) {
                                                         // The label can be destroyed before the tween, hence
                                                         // the checked reference.
                                                         if (ref) ref->text = BalanceText(v);
                                                     });
    }
    RefreshBalance();
}

void CoinsGUIController::OnDestroy() {
    // The handlers capture a bare this, so they must be removed from a profile that outlives this
    // display.
    if (MatchPlayer* p = followed_.Get()) {
        p->ChangeCoinsEvent.Remove(changeToken_);
        p->LoadCoinsEvent.Remove(loadToken_);
    }
    coinsTween.reset();
}

void CoinsGUIController::Show(int balance) {
    if (UIText* text = balanceAmountText.Get()) text->text = BalanceText(balance);
}

void CoinsGUIController::RefreshBalance() {
    MatchPlayer* p = followed_ ? followed_.Get() : LoadedProfile(player);
    if (p) Show(p->Coins());
}

void CoinsGUIController::ChangeBalanceHandler(int newBalance) {
    // An equal or lower balance plays no burst: 50 to 80 does, 80 to 80 does not.
    if (burstOnGain && newBalance > lastBalance_) {
        if (CoinProcAnim* burst = coinAnim.Get()) burst->MoveToTarget();
    }
    lastBalance_ = newBalance;
    if (coinsTween)
        coinsTween->Tween(newBalance, kCoinsPerSecond);
    else
        Show(newBalance);
}

void CoinsGUIController::LoadBalanceHandler(int newBalance) {
    lastBalance_ = newBalance;
    // The counter must not count on from an old value after a load.
    if (coinsTween) {
        SimpleTween::Cancel(coinsTween->tweenId, false);
        // The next count starts from this value; left stale, it would run up from the balance
        // before the load.
        coinsTween->value = newBalance;
    }
    Show(newBalance);
}

void CoinsGUIController::AddCoinsToPlayer(int coins, bool showCoinsAnimation, float delay) {
    Ref<CoinsGUIController> self = this;
    TweenExt::DelayAction(&gameObject(), delay, [self, coins, showCoinsAnimation] {
        if (!self) return;
        // The call may come before Connect has run, so an already loaded profile serves as well.
        MatchPlayer* p = self->followed_ ? self->followed_.Get() : LoadedProfile(self->player);
        if (p) p->AddCoins(coins);
        // With burstOnGain set, the burst is left to ChangeBalanceHandler, or one gift would play
        // two.
        if (showCoinsAnimation && self->coinAnim && !self->burstOnGain) self->coinAnim->MoveToTarget();
    });
}

}  // namespace qv
