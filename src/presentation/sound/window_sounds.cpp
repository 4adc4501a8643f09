/*
 * Matches a clip name against the window controller's two sound names and forwards it to the sound
 * manager, doing nothing while there is no manager.
 */
#include "presentation/sound/window_sounds.h"

#include "presentation/popups/gui_controller.h"
#include "presentation/sound/sound_master.h"

namespace qv {

void PlayWindowSound(const std::string& clip) {
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound) return;
    // The window has waited its delay already.
    if (clip == GuiController::kOpenSound) {
        sound->SoundPlayOpenWindow();
    } else if (clip == GuiController::kCloseSound) {
        sound->SoundPlayCloseWindow();
    }
}

}  // namespace qv
