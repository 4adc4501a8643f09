#pragma once
// Pointer and keyboard state of the current frame. Mouse and touch arrive as one pointer (finger 0);
// back ends feed raw state with SetPointer/SetKey before the frame and the runtime derives phases.

#include <array>
#include <cstdint>
#include <string>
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

enum class Key : std::uint8_t {
    Escape, Space, Left, Right, Up, Down, A, D, W, S, P, F11, Enter, Backspace, Z, Y, Count
};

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
    float scroll_ = 0.0f;
    float rawScroll_ = 0.0f;
    std::string text_, rawText_;
};

}  // namespace qv
