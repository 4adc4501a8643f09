#pragma once
// Turns SDL mouse, touch and key events into the runtime's raw Input state. Mouse and the first
// finger are one pointer; a press and release inside one frame still shows as a press for a frame.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/input.h"
#include "platform/sdl/sdl_backend.h"

union SDL_Event;

namespace qv {

// How window coordinates map onto the game area.
struct PointerMapping {
    float pixelsPerPointX = 1.0f;  // drawable pixels per window point
    float pixelsPerPointY = 1.0f;
    int drawableW = 0, drawableH = 0;
    PixelRect area;
};

class SdlInputFeeder {
public:
    // Returns true when the event was a key press of F11 (the window toggles fullscreen).
    bool Handle(const SDL_Event& e, const PointerMapping& map);
    // Once per frame, before the runtime's frame.
    void Feed(Input& input);

private:
    float scroll_ = 0.0f;  // wheel steps since the last feed
    std::string text_;     // typed since the last feed
    Vector2 ToScreen(float drawableX, float drawableY, const PointerMapping& map) const;
    void Press(bool down);
    void SetKey(Key k, bool down);

    bool down_ = false;
    bool releaseNextFrame_ = false;
    bool pressedThisFrame_ = false;
    Vector2 pos_;
    bool fingerActive_ = false;
    std::int64_t finger_ = 0;
    std::map<std::int64_t, Vector2> otherFingers_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keys_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> releaseKeyNext_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyPressedThisFrame_{};
};

}  // namespace qv
