// The window's UI script: what it accepts, one message naming the action and the fault for what it
// does not, and a headless run that presses a key only once a button takes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "app/ui_script.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "presentation/ui/keyboard_shortcut.h"

namespace qv {
namespace {

TEST(UiScriptTest, ReadsEveryAction) {
    auto r = ParseUiScript(R"([{"wait": 1.5}, {"key": "Escape"}, {"press": "Enter"}, {"waitKey": "Up"},
        {"waitObject": "DailyRewardWindow"}, {"click": [0.5, 1]}, {"screenshot": "a.png"}, {"quit": true},
        {"waitGone": "Loading"}, {"waitStill": "VictoryWindow"}, {"waitScene": "map"},
        {"waitLevel": "played"}, {"waitResize": true}, {"pressWhile": "TutorialCard"}])",
                           "s.json");
    ASSERT_TRUE(r) << r.error();
    const auto& a = r.value();
    ASSERT_EQ(a.size(), 14u);
    EXPECT_EQ(a[0].kind, UiAction::Kind::Wait);
    EXPECT_FLOAT_EQ(a[0].seconds, 1.5f);
    EXPECT_EQ(a[1].key, Key::Escape);
    EXPECT_EQ(a[2].kind, UiAction::Kind::Press);
    EXPECT_EQ(a[3].kind, UiAction::Kind::WaitKey);
    EXPECT_EQ(a[4].path, "DailyRewardWindow");
    EXPECT_FLOAT_EQ(a[5].share.y, 1.0f);
    EXPECT_EQ(a[6].path, "a.png");
    EXPECT_EQ(a[7].kind, UiAction::Kind::Quit);
    EXPECT_EQ(a[8].kind, UiAction::Kind::WaitGone);
    EXPECT_EQ(a[9].kind, UiAction::Kind::WaitStill);
    EXPECT_EQ(a[10].kind, UiAction::Kind::WaitScene);
    EXPECT_EQ(a[10].path, "map");
    EXPECT_EQ(a[11].path, "played");
    EXPECT_EQ(a[12].kind, UiAction::Kind::WaitResize);
    EXPECT_EQ(a[13].kind, UiAction::Kind::PressWhile);
}

TEST(UiScriptTest, NamesTheFaultyAction) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{}", "s.json: expected an array of actions"},
        {"[1", "s.json: not valid JSON"},
        {R"([{"wait": -1}])", "s.json: [0].wait: expected seconds from 0 to 3600"},
        {R"([{"wait": 1}, {"key": "F13"}])", "s.json: [1].key: expected a key"},
        {R"([{"click": [0.5, 1.5]}])", "s.json: [0].click: expected [x, y]"},
        {R"([{"wait": 1, "key": "Enter"}])", "s.json: [0]: expected an object with exactly one action key"},
        {R"([{"jump": true}])", "s.json: [0].jump: unknown action"},
        {R"([{"quit": false}])", "s.json: [0].quit: expected true"},
        {R"([{"waitLevel": "won"}])", "s.json: [0].waitLevel: expected \"ready\" or \"played\""},
        {R"([{"waitScene": ""}])", "s.json: [0].waitScene: expected a scene name"},
        {R"([{"waitResize": 1}])", "s.json: [0].waitResize: expected true"},
    };
    for (const Case& c : cases) {
        auto r = ParseUiScript(c.text, "s.json");
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.error().rfind(c.message, 0), 0u) << c.text << " -> " << r.error();
    }
}

TEST(UiScriptTest, PressWaitsUntilAButtonTakesTheKey) {
    Runtime rt;
    std::vector<UiAction> actions(1);
    actions[0].kind = UiAction::Kind::Press;
    actions[0].key = Key::Enter;
    UiScriptDriver driver(rt, actions, {});
    rt.CreateObject("Keys").AddComponent<KeyboardShortcuts>();
    for (int i = 0; i < 10; ++i) {
        driver.Feed();
        rt.Step(0.03f);
    }
    int presses = 0;
    Canvas& canvas = CreateCanvas(rt, "Screen");
    auto* button = CreateUIElement(rt, "Play", canvas.gameObject()).gameObject().AddComponent<Button>();
    button->onClick.Add([&] { ++presses; });
    MarkShortcut(button, Key::Enter);
    for (int i = 0; i < 5 && driver.Feed(); ++i) rt.Step(0.03f);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(driver.Failed());
}

UiAction Waiting(UiAction::Kind kind, std::string name) {
    UiAction a;
    a.kind = kind;
    a.path = std::move(name);
    return a;
}

// A window of three pages, each turned by its Enter button: pressWhile presses once per page and
// ends when the window has gone.
TEST(UiScriptTest, PressWhileTurnsEveryPageOfAWindow) {
    Runtime rt;
    rt.CreateObject("Keys").AddComponent<KeyboardShortcuts>();
    Canvas& canvas = CreateCanvas(rt, "Screen");
    GameObject& card = CreateUIElement(rt, "Card", canvas.gameObject()).gameObject();
    auto* next = CreateUIElement(rt, "Next", card).gameObject().AddComponent<Button>();
    MarkShortcut(next, Key::Enter);
    int pages = 0;
    next->onClick.Add([&] {
        if (++pages == 3) card.SetActive(false);
    });
    UiScriptDriver driver(rt, {Waiting(UiAction::Kind::PressWhile, "Card")}, {});
    for (int i = 0; i < 30 && driver.Feed(); ++i) rt.Step(0.03f);
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(driver.Finished());
    EXPECT_FALSE(driver.Failed());
}

// Frames until the driver has played its first action (at most `limit`), each after `step`.
int FramesUntilPlayed(Runtime& rt, UiScriptDriver& driver, int limit, const std::function<void(int)>& step) {
    for (int frame = 0; frame < limit; ++frame) {
        driver.Feed();
        if (driver.Finished()) return frame;
        step(frame);
        rt.Step(0.03f);
    }
    return limit;
}

// The waits hold exactly as long as what they wait for: an object that slides for ten frames is
// still only after it stops, a window gone only once it is, a scene only once its load is over.
TEST(UiScriptTest, WaitsLastAsLongAsWhatTheyWaitFor) {
    {
        Runtime rt;
        GameObject& star = rt.CreateObject("Star");
        GameObject& ray = rt.CreateObject("Ray", &star);
        UiScriptDriver driver(rt, {Waiting(UiAction::Kind::WaitStill, "Star")}, {});
        const int frames = FramesUntilPlayed(rt, driver, 100, [&](int frame) {
            if (frame < 10) star.SetPosition({0.1f * static_cast<float>(frame), 0, 0});
            // A child that grows counts as much as the object that moves; a turn does not.
            if (frame >= 10 && frame < 14) ray.SetLocalScale({1.0f + static_cast<float>(frame), 1, 1});
            star.SetLocalRotationZ(static_cast<float>(frame));
        });
        EXPECT_GE(frames, 14 + UiScriptDriver::kStillFrames);
        EXPECT_LE(frames, 14 + UiScriptDriver::kStillFrames + 2);
    }
    {
        Runtime rt;
        GameObject& window = rt.CreateObject("Window");
        UiScriptDriver driver(rt, {Waiting(UiAction::Kind::WaitGone, "Window")}, {});
        EXPECT_EQ(FramesUntilPlayed(rt, driver, 100,
                                    [&](int frame) {
                                        if (frame == 5) window.SetActive(false);
                                    }),
                  6);
    }
    {
        Runtime rt;
        rt.Scenes().Register(1, "map", [](Runtime&) {});
        rt.LoadSceneNow(1);
        // The map loads again (the way back from a level): until the new one is up, the old one
        // is not the scene waited for.
        auto load = rt.LoadSceneAsync(1);
        load->allowSceneActivation = false;
        UiScriptDriver driver(rt, {Waiting(UiAction::Kind::WaitScene, "map")}, {});
        EXPECT_EQ(FramesUntilPlayed(rt, driver, 100,
                                    [&](int frame) {
                                        if (frame == 5) load->allowSceneActivation = true;
                                    }),
                  6);
        EXPECT_FALSE(driver.Failed());
    }
}

// A run that stops before its ui script has ended reproduced nothing: it says where the script was
// and exits with status 1.
TEST(UiScriptTest, ARunStoppedPartWayThroughItsScriptFails) {
    const std::string dir = ::testing::TempDir() + "qv_ui_script_part_way", script = dir + "/ui.json";
    std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
    std::ofstream(script) << R"([{"press": "Enter"}, {"waitObject": "NoSuchWindow"}, {"quit": true}])";
    const std::string cmd = "timeout 60 " + std::string(QV_BINARY) +
                            " --headless --frames 40 --no-sound --data-dir '" + dir + "/data' --ui-script '" +
                            script + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    const int rc = pclose(p);
    ASSERT_TRUE(WIFEXITED(rc)) << out;
    EXPECT_EQ(WEXITSTATUS(rc), 1) << out;
    EXPECT_NE(out.find(R"(the ui script was still at [1] waitObject "NoSuchWindow" when the game stopped)"),
              std::string::npos)
        << out;
}

}  // namespace
}  // namespace qv
