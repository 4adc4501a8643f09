// Keyboard play of windows: Enter takes a window's main choice and Escape its way out; an open
// window is modal, and the back key leaves the scene only when nothing on screen takes Escape.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "presentation/popups/warning_mess_controller.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "shell_fixture.h"

namespace qv {
namespace {

using testing_shell::ShellTest;

class KeyboardShortcutTest : public ShellTest {
protected:
    Button& SceneButton(Key key, int& presses) {
        Canvas& canvas = CreateCanvas(rt, "Screen", 0);
        RectTransform& r = CreateUIElement(rt, "Marked", canvas.gameObject());
        auto* b = r.gameObject().AddComponent<Button>();
        b->onClick.Add([&presses] { ++presses; });
        MarkShortcut(b, key);
        return *b;
    }
};

TEST_F(KeyboardShortcutTest, EnterPressesTheSceneButtonUntilAWindowIsOpen) {
    rt.CreateObject("Keys").AddComponent<KeyboardShortcuts>();
    int scenePresses = 0;
    SceneButton(Key::Enter, scenePresses);
    Press(Key::Enter);
    EXPECT_EQ(scenePresses, 1);

    int yes = 0, no = 0;
    GuiController::Instance()->ShowMessageWithYesNoButton(
        "Leave?", "", [&] { ++yes; }, [&] { ++no; });
    // While the window opens, keys wait: nothing beneath it is pressed either.
    Press(Key::Enter);
    EXPECT_EQ(scenePresses, 1);
    EXPECT_EQ(yes, 0);
    Frames(30);
    EXPECT_EQ(PressShortcut(rt, Key::Escape), ShortcutResult::Pressed);
    Frames(30);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(scenePresses, 1);
}

TEST_F(KeyboardShortcutTest, TheBackKeyUsesAMarkedWayOutBeforeLeavingTheScene) {
    int leave = 0;
    SceneButton(Key::Escape, leave);
    Press(Key::Escape);
    EXPECT_EQ(leave, 1);
    Frames(5);
    EXPECT_EQ(rt.ActiveSceneIndex(), 2);

    // A window without a way out for Escape holds the back key too.
    GuiController::Instance()->ShowMessage("Sorry!", "You have no lifes.", 5.0f, nullptr);
    Frames(30);
    EXPECT_EQ(PressShortcut(rt, Key::Escape), ShortcutResult::Blocked);
    Press(Key::Escape);
    Frames(5);
    EXPECT_EQ(rt.ActiveSceneIndex(), 2);
    EXPECT_EQ(leave, 1);
}

TEST_F(KeyboardShortcutTest, WithNothingMarkedTheBackKeyGoesToTheStartScene) {
    EXPECT_EQ(PressShortcut(rt, Key::Escape), ShortcutResult::None);
    Press(Key::Escape);
    Frames(3);
    EXPECT_EQ(rt.ActiveSceneIndex(), 0);
}

}  // namespace
}  // namespace qv
