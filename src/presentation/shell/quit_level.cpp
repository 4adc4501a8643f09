#include "presentation/shell/quit_level.h"

#include "platform/runtime.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/warning_mess_controller.h"
#include "presentation/shell/scene_loader.h"
#include "progression/profile/match_player.h"

namespace qv {

MatchPlayer* QuitLevel::Player() const {
    if (MatchPlayer* p = player.Get()) return p;
    return MatchPlayer::Instance();
}

void QuitLevel::Show() {
    GuiController* gui = GuiController::Instance();
    if (!gui || leaving_ || window_) return;
    Ref<QuitLevel> self(this);
    window_ = Ref<WarningMessController>(gui->ShowMessageWithYesNoButton(
        caption, message,
        [self] {
            if (self) self->MoveToScene(kMapScene);
        },
        // "No" stays in the level; the window closes by itself.
        [] {}));
}

void QuitLevel::MoveToScene(int /*sceneID*/) {
    // A second tap while the loading window comes in must not cost a second life.
    if (leaving_) return;
    leaving_ = true;
    if (WarningMessController* w = window_.Get())
        if (!w->IsClosing()) w->CloseWindow();
    if (MatchPlayer* p = Player()) p->AddLifes(-1);
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->LoadScene(kMapScene);
    else
        // The life is already spent; staying in the level without a loader would cheat the player.
        GetRuntime().LoadScene(kMapScene);
}

}  // namespace qv
