/*
 * Switches one configured panel on or off; a reference that resolves to nothing is ignored.
 */
#include "presentation/effects/panel_buttons.h"

#include "platform/game_object.h"

namespace qv {

void openPanel::OpenPanel() {
    if (GameObject* p = Panel.Get()) p->SetActive(true);
}

void ClosePopUP::Close() {
    if (GameObject* p = PopUP.Get()) p->SetActive(false);
}

}  // namespace qv
