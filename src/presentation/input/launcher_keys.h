#pragma once
// The level's keys that do what a press on the launcher or the footer does: the swap key taps the
// launcher (the two bubbles change places, a loaded booster is put back first), each booster key
// presses its footer button (loads the booster, puts it back, or opens its shop as the button
// would), and the character key brings the owl's ball into the shooting slot when it waits in the
// next slot or behind a booster. The keys are the player's (key_bindings.h); like the buttons
// they act only while the board takes shots, never while a window is up or the game is paused.

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class BubblesShooter;
class Button;
class FooterGUIController;
class TouchPad;

class LauncherKeys final : public Component {
public:
    // Unset ones fall back to the scene's instances.
    Ref<BubblesShooter> shooter;
    Ref<TouchPad> touchPad;
    Ref<FooterGUIController> footer;

    // The booster button at that place in the footer (0 the first), or nullptr.
    Button* BoosterButton(int slot) const;

protected:
    void Update() override;

private:
    BubblesShooter* Launcher() const;
    bool TakingShots() const;
};

}  // namespace qv
