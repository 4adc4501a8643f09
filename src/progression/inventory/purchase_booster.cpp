#include "progression/inventory/purchase_booster.h"

#include "platform/prefs.h"
#include "progression/profile/match_player.h"
#include "shooting/boosters/booster.h"

namespace qv {

namespace {

// True when bought. A pack of no boosters or a negative price is a content fault, not a sale.
bool Buy(Booster* booster, int count, int price, MatchPlayer* player) {
    MatchPlayer* p = player ? player : MatchPlayer::Instance();
    if (!booster || !p || count <= 0 || price < 0) return false;
    if (p->Coins() < price) return false;
    PrefsBatch paid;
    booster->AddCount(count);
    p->AddCoins(-price);
    return true;
}

}  // namespace

void PurchaseBoosterPack::Purchase() {
    if (Buy(booster, count, price, player))
        CompleteEvent.Invoke();
    else
        FailedEvent.Invoke();
}

void PurchaseBooster::Purchase() {
    if (Buy(booster, count, price, player))
        CompleteEvent.Invoke();
    else
        FailedEvent.Invoke();
}

}  // namespace qv
