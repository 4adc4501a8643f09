#include "presentation/shell/loading_window.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "presentation/hud/p_slider.h"
#include "presentation/popups/gui_fader_v2.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/windows/window_templates.h"

namespace qv {

namespace {

constexpr Vector2 kPanelSize{420.0f, 220.0f};
constexpr Vector2 kBarSize{320.0f, 28.0f};
constexpr Vector2 kBarPosition{0.0f, -30.0f};

void AddBar(GameObject& panel) {
    UIImage* back =
        WindowParts::AddImage(panel, "LoadBar", "", kBarPosition, kBarSize, Color{0.08f, 0.1f, 0.18f, 1.0f});
    UIImage* fill = WindowParts::AddImage(back->gameObject(), "Fill", "", {0.0f, 0.0f}, kBarSize,
                                          Color{0.35f, 0.8f, 0.45f, 1.0f});
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    auto* slider = back->gameObject().AddComponent<SimpleSlider>();
    slider->fillImage = fill;
}

}  // namespace

Template LoadingWindowTemplate() {
    return {kLoadingWindowDescription, [](GameObject* parent) -> GameObject& {
                Runtime& rt = parent->GetRuntime();
                GameObject& root = rt.CreateObject("LoadingWindow", parent);
                root.AddComponent<RectTransform>()->Stretch();
                auto* window = root.AddComponent<PopUpsController>();
                window->description = kLoadingWindowDescription;
                // A loading bar is no event worth a sound.
                window->playOpen = false;
                window->playClose = false;
                WindowParts::Frame f = WindowParts::BuildFrame(&root, "Loading", kPanelSize, "Loading...");
                // It fades in where it stands: placed outside the screen (the windows' default
                // start for a slide), only its dimmer would show and the game would look frozen.
                f.fader->winOptions.instantiatePosition = Position::Center;
                AddBar(f.panel->gameObject());
                return root;
            }};
}

}  // namespace qv
