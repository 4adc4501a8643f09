#include "progression/lives/life_shop_message.h"

#include "progression/message_box.h"

namespace qv {

void ShowSorryThenLifeShop(IMessageBox* box, const std::string& text) {
    if (!box) return;
    // The box belongs to the scene that shows the message; the message closes before it goes.
    box->ShowMessage("Sorry!", text, kSorryMessageSeconds, [box] { box->ShowPopUpByDescription(kLifeShopPopup); });
}

}  // namespace qv
