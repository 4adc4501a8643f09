/*
 * Assembles the title scene in one pass: the shared basics, the pop-up windows, then a canvas
 * filled from back to front with backdrop, bubbles, labels and buttons. Play loads the map through
 * the scene load function. Quit goes through the window controller, whose yes answer reaches the
 * ApplicationQuit component. The quit and bobbing callbacks run after the builder has returned, so
 * they hold Ref handles and test them before use.
 */
#include "scenes/start_scene.h"

#include <cmath>
#include <string>

#include "platform/game_object.h"
#include "platform/main_loop.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/services/login_widgets.h"
#include "presentation/shell/application_quit.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/windows/level_window_context.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_parts.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {

// Bubbles of every colour around the title, each bobbing gently on its own rhythm.
void AddBubbleCluster(Runtime& rt, GameObject& canvas) {
    RectTransform& holder = CreateUIElement(rt, "Bubbles", canvas, {540, 400});
    holder.Anchor({0.5f, 0.5f}, {540, 400}, {0, 170});
    constexpr int kCount = 11;
    for (int i = 0; i < kCount; ++i) {
        // Spaces the bubbles evenly round an ellipse: bubble 0 is at angle 0, which gives (210,
        // 10), and the next ones follow about 32.7 degrees apart (360 / 11).
        const float a = static_cast<float>(i) / kCount * 2.0f * Mathf::PI;
        // The remainder runs 0, 1, 2 and over again, so the sizes cycle through 54, 72 and 90.
        const float size = 54.0f + 18.0f * static_cast<float>((i * 7) % 3);
        const Vector2 at{std::cos(a) * 210.0f, std::sin(a) * 120.0f + 10.0f};
        RectTransform& r =
            CreateUIElement(rt, "Bubble" + std::to_string(i), holder.gameObject(), {size, size}, at);
        auto* image = r.gameObject().AddComponent<UIImage>();
        // Eleven bubbles share six pictures: 0 to 5, then 0 to 4 again.
        image->sprite = LookupSprite("bubble_" + std::to_string(i % 6));
        image->raycastTarget = false;
        GameObject* go = &r.gameObject();
        Ref<GameObject> ref(go);
        const float phase = static_cast<float>(i) * 0.7f;
        // The value covers one full turn of the sine, so the end of a cycle meets its start
        // without a jump. The phase grows by 0.7 per bubble and the durations range from 2.6 to
        // 3.5, which keeps neighbours out of step.
        SimpleTween::Value(go, 0.0f, 2.0f * Mathf::PI, 2.6f + 0.3f * static_cast<float>(i % 4))
            .SetCycled()
            .SetOnUpdate([ref, at, phase](float t) {
                // Measured from the bubble's original place rather than its current one, so the
                // movement stays within 10 units and does not drift.
                if (ref) ref->SetLocalPosition({at.x, at.y + 10.0f * std::sin(t + phase), 0.0f});
            });
    }
}

}  // namespace

GameObject& BuildStartScene(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                            const GameScenesOptions& options) {
    AddMenuSceneBasics(rt, levels, options);
    auto context = std::make_shared<LevelWindowContext>();
    // Filled in before AddMenuWindows builds its templates from the context.
    context->loadScene = SceneLoadFunction(rt);
    GuiController* gui = AddMenuWindows(rt, context);

    Canvas& canvas = CreateCanvas(rt, "StartCanvas", 0);
    AddBackdrop(rt, canvas, "background_0");
    GameObject& root = canvas.gameObject();
    AddBubbleCluster(rt, root);
    AddLabel(rt, root, "Title", "qvbubbles", 76.0f, {0.5f, 0.5f}, {0, 180}, {520, 110}, true);
    AddLabel(rt, root, "Subtitle", "aim, bounce, burst", 28.0f, {0.5f, 0.5f}, {0, 110}, {520, 50});

    Button* play =
        AddPictureButton(rt, root, "PlayButton", "Play", "button", {280, 96}, {0.5f, 0.5f}, {0, -90}, 42.0f);
    auto load = SceneLoadFunction(rt);
    play->onClick.Add([load] { load(SceneIndex::Map); });
    MarkShortcut(play, Key::Enter);

    // Where the program cannot quit, neither the button nor its Escape shortcut is made, and the
    // hint at the bottom leaves Escape out.
    if (ProgramCanQuit()) {
        auto* quitter = root.AddComponent<ApplicationQuit>();
        quitter->SetEnabled(false);  // the button is the way out, and Escape presses it
        Button* quit = AddPictureButton(rt, root, "QuitButton", "Quit", "button_red", {180, 64}, {0.5f, 0.5f},
                                        {0, -200});
        MarkShortcut(quit, Key::Escape);
        Ref<ApplicationQuit> q(quitter);
        Ref<GuiController> g(gui);
        // A stray Escape must not end the game: both ways out ask first.
        quit->onClick.Add([q, g] {
            if (!q) return;
            if (GuiController* windows = g.Get()) {
                windows->ShowMessageWithYesNoButton(
                    kQuitQuestion, kQuitQuestionText,
                    [q] {
                        // The answer comes some time after the press, so the component is tested
                        // again.
                        if (q) q->Quit();
                    },
                    [] {});
            } else {
                // Without a window controller there is nothing to ask the question with, so the
                // press quits directly.
                q->Quit();
            }
        });
    }
    AddSettingsButton(rt, canvas, options, {1.0f, 0.0f}, {-46, 46});
    // The settings button lies along the bottom edge.
    SetSceneBanner(rt, false);
    // The optional login: "Log in" here, the player's name and picture on the map afterwards.
    AddLoginButton({&root});
    AddLabel(rt, root, "Hint", ProgramCanQuit() ? "Enter: play    Esc: quit" : "Enter: play", 20.0f,
             {0.5f, 0.0f}, {0, 40}, {400, 30});
    return root;
}

}  // namespace qv
