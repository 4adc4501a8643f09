/*
 * Trades coins for one life, or tells the player why not and leads on to the life shop. The life
 * limit is tested before the coins, so someone with full lives and too few coins hears about the
 * lives; the unlimited flag passes both tests.
 */
#include "progression/lives/get_250_coins.h"

#include <string>

#include "levelplay/data/game_construct_set.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "progression/analytics_log.h"
#include "progression/lives/life_shop_message.h"
#include "progression/message_box.h"
#include "progression/profile/match_player.h"

namespace qv {

void Get250Coins::GetaHeartforGold() {
    MatchPlayer* profile = MatchPlayer::Instance();
    if (!profile) {
        Log::Warn("life shop: no player profile in the scene");
        return;
    }
    const bool unlimited = profile->gcSet && profile->gcSet->UnLimited();
    std::string message;
    if (profile->Life() < kLifeLimit || unlimited) {
        if (profile->Coins() >= kPrice || unlimited) {
            // Stays in scope until the return, so it spans both the life and the payment.
            PrefsBatch paid;
            profile->AddLifes(1);
            profile->AddCoins(-kPrice);
            Analytics::LogEvent(analytics, "RW_1live_250", {{"type", "Reward"}});
            return;
        }
        message = "You have no coins.";
    } else {
        message = "You have max lifes.";
    }
    ShowSorryThenLifeShop(messages, message);
}

}  // namespace qv
