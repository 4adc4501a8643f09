#include "progression/inventory/purchase_booster.h"

#include "platform/prefs.h"
#include "progression/profile/match_player.h"
#include "shooting/boosters/booster.h"

namespace qv {

// A pack of no boosters or a negative price is a content fault, not a sale.
void PurchaseBoosterPack::Purchase() {
    MatchPlayer* p = player ? player : MatchPlayer::Instance();
    if (!booster || !p || count <= 0 || price < 0 || p->Coins() < price) {
        FailedEvent.Invoke();
        return;
    }
    {
        PrefsBatch paid;
        booster->AddCount(count);
        p->AddCoins(-price);
    }
    CompleteEvent.Invoke();
}

}  // namespace qv
