#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace qv {

namespace {
constexpr std::array<std::pair<SDL_Keycode, Key>, 18> kKeys = {{
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},  // the device back key
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_w, Key::W},
    {SDLK_s, Key::S},
    {SDLK_p, Key::P},
    {SDLK_F11, Key::F11},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_z, Key::Z},
    {SDLK_y, Key::Y},
}};
}  // namespace

std::optional<Key> KeyFromSdl(std::int32_t sdlKey) {
    for (auto [code, key] : kKeys) {
        if (code == sdlKey) return key;
    }
    return std::nullopt;
}

std::int32_t SdlKeyFor(Key key) {
    for (auto [code, k] : kKeys) {
        if (k == key) return code;
    }
    return SDLK_UNKNOWN;
}

}  // namespace qv
