/*
 * Builds the row of booster buttons once a board is ready and switches them on and off together.
 * Awake makes this the registered footer, Start waits for the board, and the panel is then filled
 * from the catalog through the configured factory. In edit mode the footer hides itself and makes
 * no buttons.
 */
#include "presentation/hud/footer_gui_controller.h"

#include "levelplay/board/game_board.h"
#include "levelplay/data/game_objects_set.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "presentation/hud/control_activity.h"
#include "progression/profile/match_player.h"

namespace qv {

FooterGUIController* FooterGUIController::Instance() {
    return CurrentService<FooterGUIController>();
}

// A newer display replaces the older one.
void FooterGUIController::Awake() {
    // The older footer must be looked up before this one is registered in its place.
    if (FooterGUIController* older = GetRuntime().Find<FooterGUIController>(); older && older != this)
        GetRuntime().Destroy(&older->gameObject());
    GetRuntime().Set(this);
}

void FooterGUIController::Start() {
    GetRuntime().Services().WhenReady<GameBoard>(*this, [this](GameBoard&) { BoardReady(); });
}

void FooterGUIController::BoardReady() {
    if (GameBoard::GMode() == GameMode::Edit) {
        gameObject().SetActive(false);
        return;
    }
    CreateBoostersPanel();
}

GameObjectsSet* FooterGUIController::Catalog() const {
    if (goSet) return goSet.get();
    MatchPlayer* p = MatchPlayer::Instance();
    return p ? p->GoSet() : nullptr;
}

void FooterGUIController::CreateBoostersPanel() {
    GameObject* parent = BoostersParent.Get();
    if (!parent) return;
    // Old buttons have to be gone at once: the factory in gui_booster_helper.cpp counts the
    // buttons under the parent to pick the next grid place.
    for (auto* tag : parent->GetComponentsInChildren<BoosterButtonTag>(true))
        GetRuntime().DestroyImmediate(&tag->gameObject());
    GameObjectsSet* catalog = Catalog();
    if (!catalog || !createBoosterButton) return;
    for (const auto& booster : catalog->BoosterObjects()) {
        if (!booster) continue;
        // A factory may return none for a booster, which then gets no button.
        if (GameObject* button = createBoosterButton(*booster, *parent)) {
            if (!button->GetComponent<BoosterButtonTag>()) button->AddComponent<BoosterButtonTag>();
        }
    }
}

void FooterGUIController::SetControlActivity(bool active) {
    SetButtonsInteractable(gameObject(), active);
}

}  // namespace qv
