/*
 * Gathers SDL events into pointer, wheel, text and key state and hands that state to the runtime's
 * Input once per frame. Handle takes the events as they arrive; Feed reports the result, empties
 * what belongs to one frame and only then carries out releases that were held back. Press and
 * SetKey hold a release back when the press came since the last Feed, so even a quick tap is
 * reported as down once.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/sdl/sdl_keys.h"

namespace qv {

// With the area at (100, 50) and 600 high, the drawable point (300, 150) becomes (200, 500).
Vector2 SdlInputFeeder::ToScreen(float dx, float dy, const PointerMapping& map) const {
    float localX = dx - static_cast<float>(map.area.x);
    float localY = dy - static_cast<float>(map.area.y);
    // Screen pixels count from the game area's bottom-left corner, y up.
    return {localX, static_cast<float>(map.area.h) - localY};
}

void SdlInputFeeder::Press(bool down) {
    if (down) {
        down_ = true;
        pressedThisFrame_ = true;
        // Down, up, down within one frame must end held, so the pending release is dropped.
        releaseNextFrame_ = false;
    } else if (pressedThisFrame_) {
        // Let the press be seen for one frame before the release.
        releaseNextFrame_ = true;
    } else {
        down_ = false;
    }
}

void SdlInputFeeder::SetKey(Key k, bool down) {
    auto i = static_cast<std::size_t>(k);
    if (down) {
        keys_[i] = true;
        keyPressedThisFrame_[i] = true;
        releaseKeyNext_[i] = false;
    } else if (keyPressedThisFrame_[i]) {
        releaseKeyNext_[i] = true;
    } else {
        keys_[i] = false;
    }
}

bool SdlInputFeeder::Handle(const SDL_Event& e, const PointerMapping& map) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL also sends touches as mouse events under this id; the finger cases handle them
            // already.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pos_ = ToScreen(e.motion.x * map.pixelsPerPointX, e.motion.y * map.pixelsPerPointY, map);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pos_ = ToScreen(e.button.x * map.pixelsPerPointX, e.button.y * map.pixelsPerPointY, map);
            Press(e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 across the window, unlike the mouse's window
            // points.
            Vector2 p = ToScreen(e.tfinger.x * map.drawableW, e.tfinger.y * map.drawableH, map);
            std::int64_t id = e.tfinger.fingerId;
            // A finger that lands while none is active becomes the pointer until it lifts. Others
            // already down do not take over then; the next one to land does.
            if (e.type == SDL_FINGERDOWN && !fingerActive_) {
                fingerActive_ = true;
                finger_ = id;
            }
            if (fingerActive_ && id == finger_) {
                pos_ = p;
                if (e.type == SDL_FINGERDOWN) Press(true);
                if (e.type == SDL_FINGERUP) {
                    Press(false);
                    fingerActive_ = false;
                }
            } else if (e.type == SDL_FINGERUP) {
                otherFingers_.erase(id);
            } else {
                otherFingers_[id] = p;
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            scroll_ +=
                static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_TEXTINPUT:
            text_ += e.text.text;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto k = KeyFromSdl(e.key.keysym.sym)) {
                SetKey(*k, e.type == SDL_KEYDOWN);
                // Key repeats are left out so that holding F11 does not toggle again and again.
                return e.type == SDL_KEYDOWN && *k == Key::F11 && !e.key.repeat;
            }
            break;
        default:
            break;
    }
    return false;
}

void SdlInputFeeder::Feed(Input& input) {
    input.SetPointer(down_, pos_);
    input.AddScroll(scroll_);
    scroll_ = 0.0f;
    input.AddText(text_);
    text_.clear();
    // Not cleared after reporting: a finger held still sends no events but must show in every
    // frame.
    for (auto& [id, p] : otherFingers_) input.AddSecondTouch(p);
    for (std::size_t i = 0; i < keys_.size(); ++i) input.SetKey(static_cast<Key>(i), keys_[i]);

    pressedThisFrame_ = false;
    if (releaseNextFrame_) {
        down_ = false;
        releaseNextFrame_ = false;
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        keyPressedThisFrame_[i] = false;
        if (releaseKeyNext_[i]) {
            keys_[i] = false;
            releaseKeyNext_[i] = false;
        }
    }
}

}  // namespace qv
