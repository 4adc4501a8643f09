#pragma once
// Pictures of the level targets, for the mission window and the head-up display's counter: the
// star to collect, a bursting bubble (pop them all), bubbles hanging from the ceiling (free the top
// row) and the climbing creature.

#include <string>
#include <vector>

#include "platform/sprite.h"

namespace qv::art {

// The names painted here, for the sprite library's list.
const std::vector<std::string>& TargetSpriteNames();
// The picture, or nullptr for a name this file does not paint. bubblePixels sizes the pictures.
SpritePtr PaintTargetSprite(const std::string& name, int bubblePixels);

}  // namespace qv::art
