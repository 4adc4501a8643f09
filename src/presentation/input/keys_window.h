#pragma once
// The keys window, opened from the settings: every play action with the keys it answers to. A
// press on an action's keys asks for a new key; the next key pressed becomes the action's (Escape
// leaves it as it was; the window keys Enter, Escape, P, F11 and Backspace cannot be taken), and
// "Default keys" brings every action's default keys back. The choice is stored at once. A key
// another action held moves over, and the line under the list says so and what that action plays
// now (the keys the rebound action had, when it is left with none).

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "presentation/input/key_bindings.h"

namespace qv {

class GameObject;
class KeyboardShortcut;
class Runtime;
class UIText;

class KeysWindow final : public Component {
public:
    struct Row {
        PlayAction action = PlayAction::Count;
        // As the row shows it (a booster's row is named after its booster).
        std::string label;
        Ref<UIText> keys;
    };
    std::vector<Row> rows;
    // What the last key pressed did, or why it was refused.
    Ref<UIText> notice;
    // The close button's Escape: off while a key is asked for, so Escape only cancels the question.
    Ref<KeyboardShortcut> closeMark;

    // The action whose new key is awaited, or PlayAction::Count.
    PlayAction Asking() const { return asking_; }
    void Ask(PlayAction action);
    void Cancel();
    void Reset();
    // Every row shows its action's keys again.
    void Refresh();

    static constexpr const char* kAskText = "Press a key";

protected:
    void Update() override;

private:
    void Take(Key key);
    std::string LabelOf(PlayAction action) const;
    void Say(const std::string& text);

    PlayAction asking_ = PlayAction::Count;
    // The close mark comes back once the Escape that cancelled is up, so that press closes nothing.
    bool markBack_ = false;
};

struct KeysWindowSettings {
    // Above the settings window it is opened from.
    int sortingOrder = 110;
};

// Opens the window on a canvas of its own; it goes with its close button.
GameObject& OpenKeysWindow(Runtime& rt, KeysWindowSettings settings = {});

}  // namespace qv
