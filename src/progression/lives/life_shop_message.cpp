#include "progression/lives/life_shop_message.h"

#include "levelplay/data/game_construct_set.h"
#include "progression/message_box.h"
#include "progression/profile/match_player.h"

namespace qv {

bool HasLifeToPlay(const MatchPlayer* player) {
    if (!player) return false;
    return player->Life() > 0 || (player->gcSet && player->gcSet->UnLimited());
}

void ShowSorryThenLifeShop(IMessageBox* box, const std::string& text) {
    if (!box) return;
    // The box belongs to the scene that shows the message; the message closes before it goes.
    box->ShowNotice("Sorry!", text, [box] { box->ShowPopUpByDescription(kLifeShopPopup); });
}

bool CheckLifeToEnterLevel(const MatchPlayer* player, IMessageBox* box) {
    if (HasLifeToPlay(player)) return true;
    ShowSorryThenLifeShop(box, "You have no lifes.");
    return false;
}

}  // namespace qv
