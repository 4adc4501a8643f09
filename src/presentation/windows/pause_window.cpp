/*
 * Builds the pause overlay on its own canvas and returns the object that holds all of it. Resume,
 * clicked or pressed by key, plays the closing sound, destroys the window and then calls onResume.
 * Settings calls its callback and leaves the pause standing.
 */
#include "presentation/windows/pause_window.h"

#include <memory>
#include <utility>

#include "platform/game_object.h"
#include "platform/object_ref.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_text.h"
#include "presentation/sound/sound_master.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/windows/window_templates.h"

namespace qv {

using namespace WindowParts;

GameObject& OpenPauseWindow(Runtime& rt, PauseWindowSettings settings) {
    Canvas& canvas = CreateCanvas(rt, "PauseCanvas", settings.sortingOrder);
    GameObject& window = canvas.gameObject();
    window.AddComponent<ModalLayer>();
    RectTransform& root = CreateUIElement(rt, "PauseWindow", window);
    root.Stretch();
    // Read before onSettings is moved into its click handler. Without that callback the panel is
    // 270 high instead of 360, and Resume sits at -30 instead of 10.
    const bool withSettings = static_cast<bool>(settings.onSettings);
    Frame f =
        BuildStandingFrame(&root.gameObject(), "Pause", {400, withSettings ? 360.0f : 270.0f}, "Paused");
    GameObject& panel = f.panel->gameObject();
    f.title->rectTransform().anchoredPosition.y -= 10.0f;

    Runtime* runtime = &rt;
    Ref<GameObject> windowRef = &window;
    // Copies of the click handler share this one callback.
    auto resume = std::make_shared<std::function<void()>>(std::move(settings.onResume));
    Button* resumeButton =
        AddButton(panel, "ResumeButton", "Resume", "button", {0, withSettings ? 10.0f : -30.0f}, {240, 84});
    MarkShortcut(resumeButton, Key::Enter);
    MarkShortcut(resumeButton, Key::Escape);
    resumeButton->onClick.Add([runtime, windowRef, resume] {
        GameObject* w = windowRef.Get();
        // A second press while the window is already being destroyed stops here, so onResume is
        // not called twice.
        if (!w || w->IsDestroying()) return;
        if (SoundMaster* sound = SoundMaster::Instance()) sound->SoundPlayCloseWindow();
        runtime->Destroy(w);
        if (*resume) (*resume)();
    });
    if (withSettings) {
        Button* settingsButton =
            AddButton(panel, "SettingsButton", "Settings", "button_blue", {0, -100}, {240, 72});
        settingsButton->onClick.Add([open = std::move(settings.onSettings)] { open(); });
    }
    if (SoundMaster* sound = SoundMaster::Instance()) sound->SoundPlayOpenWindow();
    return window;
}

}  // namespace qv
