/*
 * Turns raw pointer, key, wheel and text state into one steady snapshot per frame. The setters
 * touch only raw fields; BeginFrame compares them with the previous snapshot to find presses and
 * releases. A press and release that both arrive between two BeginFrame calls cancel out and are
 * not seen.
 */
#include "platform/input.h"

#include <iterator>

namespace qv {

namespace {

// Indexed by the numeric value of Key, so the order must match the enum; the assert below checks
// only the length.
constexpr const char* kKeyNames[] = {
    "Escape", "Space", "Left", "Right", "Up", "Down", "Enter", "Backspace", "Tab", "Shift",
    "Ctrl",   "Alt",   "F11",  "A",     "B",  "C",    "D",     "E",         "F",   "G",
    "H",      "I",     "J",    "K",     "L",  "M",    "N",     "O",         "P",   "Q",
    "R",      "S",     "T",    "U",     "V",  "W",    "X",     "Y",         "Z",   "0",
    "1",      "2",     "3",    "4",     "5",  "6",    "7",     "8",         "9",
};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count), "a name for every key");

}  // namespace

const char* KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "";
}

Key KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i) {
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    }
    return Key::Count;
}

void Input::SetPointer(bool down, Vector2 screenPos) {
    rawDown_ = down;
    rawPos_ = screenPos;
}

void Input::AddSecondTouch(Vector2 screenPos) {
    rawExtra_.push_back(screenPos);
}

void Input::SetKey(Key key, bool down) {
    rawKeys_[Index(key)] = down;
}

void Input::BeginFrame() {
    bool wasHeld = pointerHeld_;
    prevPointerPos_ = pointerPos_;
    pointerDown_ = rawDown_ && !wasHeld;
    pointerUp_ = !rawDown_ && wasHeld;
    pointerHeld_ = rawDown_;
    pointerPos_ = rawPos_;

    touches_.clear();
    // The release frame still lists finger 0, so a reader gets Ended before the touch disappears.
    if (pointerHeld_ || pointerUp_) {
        Touch t;
        t.fingerId = 0;
        t.position = pointerPos_;
        // A new press has no delta, so the jump from the old pointer position does not look like a
        // drag.
        t.deltaPosition = pointerDown_ ? Vector2{} : pointerPos_ - prevPointerPos_;
        if (pointerDown_) {
            t.phase = TouchPhase::Began;
        } else if (pointerUp_) {
            t.phase = TouchPhase::Ended;
        } else {
            t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved
                                                                         : TouchPhase::Stationary;
        }
        touches_.push_back(t);
    }
    int id = 1;
    for (Vector2 p : rawExtra_) touches_.push_back({id++, p, {}, TouchPhase::Stationary});
    rawExtra_.clear();

    prevKeys_ = keys_;
    keys_ = rawKeys_;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] && !prevKeys_[i]) keysUsedLast_ = true;
    }
    // Comes after the key scan, so the pointer wins when both are pressed in one frame.
    if (pointerDown_) keysUsedLast_ = false;
    scroll_ = rawScroll_;
    rawScroll_ = 0.0f;
    text_ = std::move(rawText_);
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    rawText_.clear();
}

}  // namespace qv
