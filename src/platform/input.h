#pragma once
// Pointer and keyboard state of the current frame. Mouse and touch arrive as one pointer (finger 0);
// back ends feed raw state with SetPointer/SetKey before the frame and the runtime derives phases.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace qv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left, y up
    Vector2 deltaPosition;  // since last frame
    TouchPhase phase = TouchPhase::Began;
};

// The keys the game reads. Shift, Ctrl and Alt stand for either of their pair; the digits are the
// main row's and the keypad's alike.
enum class Key : std::uint8_t {
    Escape,
    Space,
    Left,
    Right,
    Up,
    Down,
    Enter,
    Backspace,
    Tab,
    Shift,
    Ctrl,
    Alt,
    F11,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Count
};

// The name a player reads ("Left", "Space", "Q", "7"), also the name stored and scripted.
const char* KeyName(Key key);
// The key of that name (as KeyName gives it), or Key::Count for none.
Key KeyFromName(std::string_view name);

class Input {
public:
    // Back end side: the pointer as it is now (down or not, where), and keys.
    void SetPointer(bool down, Vector2 screenPos);
    void AddSecondTouch(Vector2 screenPos);  // for multi-touch back ends; cleared each frame
    void SetKey(Key key, bool down);
    // Wheel movement since the last frame (up positive); it adds up until the frame starts.
    void AddScroll(float delta) { rawScroll_ += delta; }
    void SetScroll(float delta) { rawScroll_ = delta; }
    // Text the player typed (UTF-8); it adds up until the frame starts.
    void AddText(const std::string& utf8) { rawText_ += utf8; }
    // Called by the runtime at the start of a frame: turns raw state into this frame's phases.
    void BeginFrame();

    // Game side.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_[static_cast<std::size_t>(i)]; }
    bool GetMouseButton(int button) const { return button == 0 && pointerHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && pointerDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && pointerUp_; }
    Vector2 MousePosition() const { return pointerPos_; }
    bool GetKey(Key k) const { return keys_[Index(k)]; }
    bool GetKeyDown(Key k) const { return keys_[Index(k)] && !prevKeys_[Index(k)]; }
    bool GetKeyUp(Key k) const { return !keys_[Index(k)] && prevKeys_[Index(k)]; }
    float ScrollDelta() const { return scroll_; }
    // Text typed since the last frame (UTF-8), for name fields.
    const std::string& TextTyped() const { return text_; }
    // The player's latest press was a key rather than the pointer (a keyboard player, so far).
    bool KeysUsedLast() const { return keysUsedLast_; }

private:
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }

    bool rawDown_ = false;
    Vector2 rawPos_;
    std::vector<Vector2> rawExtra_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> rawKeys_{};

    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    Vector2 pointerPos_, prevPointerPos_;
    std::vector<Touch> touches_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keys_{}, prevKeys_{};
    bool keysUsedLast_ = false;
    float scroll_ = 0.0f;
    float rawScroll_ = 0.0f;
    std::string text_, rawText_;
};

}  // namespace qv
