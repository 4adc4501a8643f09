#pragma once
// Keyboard play of the windows and screens: a button marked with a key is pressed by that key.
// Enter takes a window's main choice, Escape its way out. The top modal layer (a window, message,
// advertisement or dialog, platform/ui/modal_layer.h) takes every key: only its marks count while
// it is up; marks outside count when nothing is up.

#include "platform/component.h"
#include "platform/input.h"

namespace qv {

class Runtime;

class KeyboardShortcut final : public Component {
public:
    Key key = Key::Enter;
};

enum class ShortcutResult {
    Pressed,
    // A window is open (or opening) and has no pressable button for the key: nothing else may act.
    Blocked,
    // No window and no mark outside windows.
    None,
};

// Presses the button that the key reaches now.
ShortcutResult PressShortcut(Runtime& rt, Key key);
// Whether the key would press a button now (scripts wait for this before they press).
bool ShortcutReady(Runtime& rt, Key key);

// One per scene: Enter (and the keypad's Enter) presses the marked button. Escape is the back key's.
class KeyboardShortcuts final : public Component {
protected:
    void Update() override;
};

// Marks the button on this object (nothing when the object has no button).
void MarkShortcut(class Button* button, Key key);

}  // namespace qv
