#pragma once
// A runtime with pointer routing and the scene's window controller on its canvas, windows made
// from small templates inside the tests, and the sounds the windows ask for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/gui_fader_v2.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/popups/warning_mess_controller.h"
#include "presentation/windows/window_templates.h"
#include "progression/profile/match_player.h"
#include "toolkit/tween/simple_tween.h"

namespace qv::testing_popups {

inline constexpr float kFrame = 1.0f / 35.0f;

// A plain window: a dimmer and a 200 x 100 body, animated by these options.
inline Template PlainWindow(const std::string& description, WindowOpions options = {}) {
    return {description, [options, description](GameObject* parent) -> GameObject& {
                Runtime& rt = parent->GetRuntime();
                GameObject& root = rt.CreateObject("Window", parent);
                root.AddComponent<RectTransform>()->Stretch();
                root.AddComponent<PopUpsController>();
                WindowParts::Frame f = WindowParts::BuildFrame(&root, "Plain", {200, 100}, description);
                f.fader->winOptions = options;
                WindowParts::AddButton(f.panel->gameObject(), "Ok", "OK", "button", {0, -20}, {120, 40});
                return root;
            }};
}

class PopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MatchPlayer::CurrentLevel() = 0;
        rt.CreateObject("EventSystem").AddComponent<UIEventSystem>();
        Canvas& canvas = CreateCanvas(rt, "PopUpsCanvas", 50);
        gui = canvas.gameObject().AddComponent<GuiController>();
        gui->messageTemplate = MessageWindowTemplate();
        gui->playSound = [this](const std::string& clip) { sounds.push_back(clip); };
        Frame();
    }
    void TearDown() override { MatchPlayer::CurrentLevel() = 0; }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
    void Seconds(float s) { Frame(static_cast<int>(s / kFrame + 0.5f)); }
    // Presses a control where it shows on the screen, as a player would.
    void Tap(Button* b) {
        ASSERT_NE(b, nullptr);
        Vector2 at = b->rectTransform().ScreenRect().Center();
        rt.GetInput().SetPointer(true, at);
        Frame();
        rt.GetInput().SetPointer(false, at);
        Frame();
    }
    int Count(const std::string& clip) const {
        int n = 0;
        for (auto& s : sounds) n += s == clip;
        return n;
    }

    Runtime rt;
    GuiController* gui = nullptr;
    std::vector<std::string> sounds;
};

}  // namespace qv::testing_popups
