#pragma once
// The keys the game reads, in SDL key codes and back.

#include <cstdint>
#include <optional>

#include "platform/input.h"

namespace qv {

// SDL_Keycode is a 32-bit signed integer.
std::optional<Key> KeyFromSdl(std::int32_t sdlKey);
std::int32_t SdlKeyFor(Key key);

}  // namespace qv
