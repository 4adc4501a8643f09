#pragma once
// The local social network's profile picture: a square avatar painted from the player's name, the
// same name always giving the same picture (a mirrored pattern of tiles on a colour of its own).

#include <cstdint>
#include <string>

#include "platform/sprite.h"

namespace qv {

// A stable 64-bit hash of a text (FNV-1a), for identities and avatar looks.
std::uint64_t NameHash(const std::string& text);
SpritePtr PaintAvatarPicture(const std::string& name, int size = 128);

}  // namespace qv
