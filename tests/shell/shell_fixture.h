#pragma once
// A runtime with three small scenes (start, map, level), each with its own window controller on a
// canvas, and the program-wide shell installed before the first of them.

#include <gtest/gtest.h>

#include <map>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/shell/install_shell.h"
#include "presentation/shell/scene_loader.h"
#include "presentation/windows/window_templates.h"

namespace qv::testing_shell {

inline constexpr float kFrame = 1.0f / 35.0f;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [index, name] : {std::pair{0, "start"}, std::pair{1, "map"}, std::pair{2, "level"}}) {
            rt.Scenes().Register(index, name, [this, index](Runtime& r) {
                ++builds[index];
                r.CreateObject("EventSystem").AddComponent<UIEventSystem>();
                Canvas& canvas = CreateCanvas(r, "PopUpsCanvas", 50);
                auto* gui = canvas.gameObject().AddComponent<GuiController>();
                gui->messageTemplate = MessageWindowTemplate();
                if (withShell) InstallShell(r);
            });
        }
        rt.LoadSceneNow(startScene);
        rt.Step(kFrame);
        loader = SceneLoader::Instance();
    }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    // Steps until done() or the time runs out; the real seconds it took.
    template <class F>
    double RunUntil(F done, double maxSeconds = 10.0, float dt = kFrame) {
        const double start = rt.GetTime().unscaledTime;
        while (!done() && rt.GetTime().unscaledTime - start < maxSeconds) rt.Step(dt);
        return rt.GetTime().unscaledTime - start;
    }
    void Press(Key key) {
        rt.GetInput().SetKey(key, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(key, false);
        rt.Step(kFrame);
    }

    bool withShell = true;
    int startScene = 2;
    Runtime rt;
    std::map<int, int> builds;
    SceneLoader* loader = nullptr;
};

}  // namespace qv::testing_shell
