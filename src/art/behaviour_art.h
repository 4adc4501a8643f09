#pragma once
// Pictures of the specials: the climbing creature, the absorbing, bomb, skull and rum bubbles, and
// the effects that fly out of them (blast flash, skull, fish, bottle).

#include <string>
#include <vector>

#include "platform/sprite.h"

namespace qv::art {

class Canvas;

// The names painted here, for the sprite library's list.
const std::vector<std::string>& SpecialSpriteNames();
// The picture, or nullptr for a name this file does not paint. bubblePixels sizes bubble pictures.
SpritePtr PaintSpecialSprite(const std::string& name, int bubblePixels);
// The climbing creature alone, also the picture of its level target.
void PaintClimber(Canvas& c);

}  // namespace qv::art
