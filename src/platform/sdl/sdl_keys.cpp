/*
 * Translates SDL key codes to the game's Key values and back. Letters and digits are worked out by
 * their distance from the first of their run; everything else is searched for in kNamedKeys, from
 * the top in both directions.
 */
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace qv {

namespace {

using KeyPair = std::pair<SDL_Keycode, Key>;

// Several codes may share one Key, and SdlKeyFor returns the first match, so row order matters:
// Key::Shift gives SDLK_LSHIFT, and a row put above it for the same Key would take its place.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},  // the device back key
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Ctrl},
    {SDLK_RCTRL, Key::Ctrl},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_F11, Key::F11},
    // The keypad's digits count as the main row's.
    {SDLK_KP_0, Key::Num0},
    {SDLK_KP_1, Key::Num1},
    {SDLK_KP_2, Key::Num2},
    {SDLK_KP_3, Key::Num3},
    {SDLK_KP_4, Key::Num4},
    {SDLK_KP_5, Key::Num5},
    {SDLK_KP_6, Key::Num6},
    {SDLK_KP_7, Key::Num7},
    {SDLK_KP_8, Key::Num8},
    {SDLK_KP_9, Key::Num9},
};

// Letters and digits follow each other in both SDL's codes and the game's keys.
std::optional<Key> InRun(std::int32_t code, std::int32_t first, std::int32_t last, Key firstKey) {
    if (code < first || code > last) return std::nullopt;
    // SDLK_c is 2 past SDLK_a, which gives Key::A + 2, Key::C.
    return static_cast<Key>(static_cast<int>(firstKey) + (code - first));
}

bool Between(Key key, Key first, Key last) {
    return static_cast<int>(key) >= static_cast<int>(first) &&
           static_cast<int>(key) <= static_cast<int>(last);
}

}  // namespace

std::optional<Key> KeyFromSdl(std::int32_t sdlKey) {
    if (auto letter = InRun(sdlKey, SDLK_a, SDLK_z, Key::A)) return letter;
    if (auto digit = InRun(sdlKey, SDLK_0, SDLK_9, Key::Num0)) return digit;
    for (auto [code, key] : kNamedKeys) {
        if (code == sdlKey) return key;
    }
    return std::nullopt;
}

std::int32_t SdlKeyFor(Key key) {
    if (Between(key, Key::A, Key::Z)) return SDLK_a + (static_cast<int>(key) - static_cast<int>(Key::A));
    // Answered here, digits never reach the keypad rows of the table, so Num0 gives the main row's
    // code.
    if (Between(key, Key::Num0, Key::Num9))
        return SDLK_0 + (static_cast<int>(key) - static_cast<int>(Key::Num0));
    for (auto [code, k] : kNamedKeys) {
        if (k == key) return code;
    }
    return SDLK_UNKNOWN;
}

}  // namespace qv
