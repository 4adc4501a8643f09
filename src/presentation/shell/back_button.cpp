/*
 * Turns the Escape key into one step back: a window's or level's own shortcut first, then the
 * start scene, and from there the end of the program. With defaultBehavior set, the last step is
 * taken from any scene.
 */
#include "presentation/shell/back_button.h"

#include "platform/game_object.h"
#include "platform/main_loop.h"
#include "platform/runtime.h"
#include "presentation/ui/keyboard_shortcut.h"

namespace qv {

BackButton* BackButton::Instance() {
    return CurrentService<BackButton>();
}

void BackButton::Awake() {
    if (!ClaimUnlessLeaving(this)) {
        // Update checks this flag, so a second button that still gets a frame before it goes does
        // not handle the same key press twice.
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void BackButton::Update() {
    if (duplicate_) return;
    Runtime& rt = GetRuntime();
    if (!rt.GetInput().GetKeyDown(Key::Escape)) return;
    // A window's way out, or the level's leave button, comes before leaving the scene.
    if (PressShortcut(rt, Key::Escape) != ShortcutResult::None) return;
    if (defaultBehavior || rt.ActiveSceneIndex() == kStartScene) {
        if (ProgramCanQuit()) rt.RequestQuit();
    } else {
        rt.LoadScene(kStartScene);
    }
}

}  // namespace qv
