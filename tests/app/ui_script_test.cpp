// The window's UI script: what it accepts, one message naming the action and the fault for what it
// does not, and a headless run that presses a key only once a button takes it.
#include <gtest/gtest.h>

#include <string>

#include "app/ui_script.h"
#include "platform/runtime.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/rect_transform.h"
#include "presentation/ui/keyboard_shortcut.h"

namespace qv {
namespace {

TEST(UiScriptTest, ReadsEveryAction) {
    auto r = ParseUiScript(R"([{"wait": 1.5}, {"key": "Escape"}, {"press": "Enter"}, {"waitKey": "Up"},
        {"waitObject": "DailyRewardWindow"}, {"click": [0.5, 1]}, {"screenshot": "a.png"}, {"quit": true}])",
                           "s.json");
    ASSERT_TRUE(r) << r.error();
    const auto& a = r.value();
    ASSERT_EQ(a.size(), 8u);
    EXPECT_EQ(a[0].kind, UiAction::Kind::Wait);
    EXPECT_FLOAT_EQ(a[0].seconds, 1.5f);
    EXPECT_EQ(a[1].key, Key::Escape);
    EXPECT_EQ(a[2].kind, UiAction::Kind::Press);
    EXPECT_EQ(a[3].kind, UiAction::Kind::WaitKey);
    EXPECT_EQ(a[4].path, "DailyRewardWindow");
    EXPECT_FLOAT_EQ(a[5].share.y, 1.0f);
    EXPECT_EQ(a[6].path, "a.png");
    EXPECT_EQ(a[7].kind, UiAction::Kind::Quit);
}

TEST(UiScriptTest, NamesTheFaultyAction) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{}", "s.json: expected an array of actions"},
        {"[1", "s.json: not valid JSON"},
        {R"([{"wait": -1}])", "s.json: [0].wait: expected seconds from 0 to 3600"},
        {R"([{"wait": 1}, {"key": "F13"}])", "s.json: [1].key: expected one of"},
        {R"([{"click": [0.5, 1.5]}])", "s.json: [0].click: expected [x, y]"},
        {R"([{"wait": 1, "key": "Enter"}])", "s.json: [0]: expected an object with exactly one action key"},
        {R"([{"jump": true}])", "s.json: [0].jump: unknown action"},
        {R"([{"quit": false}])", "s.json: [0].quit: expected true"},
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

}  // namespace
}  // namespace qv
