/*
 * Plays the swap, character and booster keys during a level by calling the same handlers the
 * launcher and the footer buttons offer. Update does nothing unless PlayInputOpen allows play
 * input; after that the launcher keys also depend on TakingShots, while a booster key depends on
 * its button being interactable.
 */
#include "presentation/input/launcher_keys.h"

#include "levelplay/board/game_board.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "presentation/hud/footer_gui_controller.h"
#include "presentation/input/key_bindings.h"
#include "presentation/input/play_input.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {

BubblesShooter* LauncherKeys::Launcher() const {
    return shooter ? shooter.Get() : BubblesShooter::Instance();
}

// The launcher's bubbles take taps only while the board takes touches, between shots.
bool LauncherKeys::TakingShots() const {
    const TouchPad* pad = touchPad ? touchPad.Get() : TouchPad::Instance();
    // Without a touch pad the board's state alone decides.
    return GameBoard::GState() == GameState::Shooting && (!pad || pad->IsActive());
}

Button* LauncherKeys::BoosterButton(int slot) const {
    const FooterGUIController* f = footer ? footer.Get() : FooterGUIController::Instance();
    GameObject* parent = f ? f->BoostersParent.Get() : nullptr;
    if (!parent || slot < 0) return nullptr;
    // A slot is a position in the order this search returns the tagged buttons: slot 0, the
    // Booster1 key, is the first one found. A slot past the last button gives null, and its key
    // does nothing.
    const auto buttons = parent->GetComponentsInChildren<BoosterButtonTag>();
    if (static_cast<std::size_t>(slot) >= buttons.size()) return nullptr;
    return buttons[static_cast<std::size_t>(slot)]->gameObject().GetComponent<Button>();
}

void LauncherKeys::Update() {
    Runtime& rt = GetRuntime();
    if (!PlayInputOpen(rt)) return;
    const Input& in = rt.GetInput();
    const KeyBindings& keys = KeyBindings::Of(rt);
    BubblesShooter* launcher = Launcher();

    // The swap needs at least one of the two bubbles to be there.
    if (launcher && keys.Pressed(in, PlayAction::Swap) && TakingShots() &&
        (launcher->shootBubble() || launcher->shootBubbleNext()))
        launcher->ShootBubbleClickEventHandler();
    if (launcher && keys.Pressed(in, PlayAction::Character) && TakingShots()) launcher->LoadCharacterBall();
    for (int slot = 0; slot < kBoosterKeySlots; ++slot) {
        if (!keys.Pressed(in, BoosterAction(slot))) continue;
        // The footer's buttons are off whenever the board takes no shots.
        if (Button* b = BoosterButton(slot); b && b->IsInteractable()) b->onClick.Invoke();
    }
}

}  // namespace qv
