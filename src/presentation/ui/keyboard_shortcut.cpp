#include "presentation/ui/keyboard_shortcut.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_layer.h"

namespace qv {

namespace {

// The marked, pressable button for key under root, the newest one first.
Button* FindMark(const std::vector<KeyboardShortcut*>& marks, Key key) {
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
        KeyboardShortcut* mark = *it;
        if (mark->key != key || !mark->IsActiveAndEnabled()) continue;
        Button* b = mark->gameObject().GetComponent<Button>();
        if (b && b->IsInteractable()) return b;
    }
    return nullptr;
}

}  // namespace

void MarkShortcut(Button* button, Key key) {
    if (!button) return;
    button->gameObject().AddComponent<KeyboardShortcut>()->key = key;
}

namespace {

ShortcutResult FindTarget(Runtime& rt, Key key, Button*& target) {
    // The top window, message, advertisement or dialog takes every key; one still opening takes
    // none yet, so a press never lands on what lies beneath it.
    target = nullptr;
    if (const ModalLayer* top = TopModalLayer(rt)) {
        if (!top->ready) return ShortcutResult::Blocked;
        target = FindMark(top->gameObject().GetComponentsInChildren<KeyboardShortcut>(), key);
        return target ? ShortcutResult::Pressed : ShortcutResult::Blocked;
    }
    target = FindMark(rt.FindObjectsOfType<KeyboardShortcut>(), key);
    return target ? ShortcutResult::Pressed : ShortcutResult::None;
}

}  // namespace

ShortcutResult PressShortcut(Runtime& rt, Key key) {
    Button* target = nullptr;
    const ShortcutResult result = FindTarget(rt, key, target);
    if (result == ShortcutResult::Pressed) target->onClick.Invoke();
    return result;
}

bool ShortcutReady(Runtime& rt, Key key) {
    Button* target = nullptr;
    return FindTarget(rt, key, target) == ShortcutResult::Pressed;
}

void KeyboardShortcuts::Update() {
    if (GetRuntime().GetInput().GetKeyDown(Key::Enter)) PressShortcut(GetRuntime(), Key::Enter);
}

}  // namespace qv
