#pragma once
// The program's icon, painted like every other picture of the game: a rounded tile in the night
// blue of the backgrounds with a small pyramid of glossy bubbles and an aiming bubble below.

#include "platform/sprite.h"

namespace qv::art {

inline constexpr int kIconSize = 256;

// A square picture of `size` pixels (16..1024), rows from the top like every sprite.
SpritePtr PaintIcon(int size = kIconSize);

}  // namespace qv::art
