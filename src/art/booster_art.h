#pragma once
// Booster balls and the level character: glossy balls like the bubbles, each with its own mark,
// the owl that stands beside the launcher and its charge gauge.

#include <string>
#include <vector>

#include "platform/sprite.h"

namespace qv::art {

const std::vector<std::string>& BoosterSpriteNames();
// The picture, or none for a name that is not a booster or character picture.
SpritePtr PaintBoosterSprite(const std::string& name, int bubblePixels);

}  // namespace qv::art
