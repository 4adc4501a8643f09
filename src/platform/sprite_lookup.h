#pragma once
// Pictures are named in data ("bubble_0", "background_2"); the art code that draws them installs a
// provider at start-up. Without one (pure logic tests) every lookup returns nullptr.

#include <functional>
#include <string>

#include "platform/sprite.h"

namespace qv {

using SpriteProvider = std::function<SpritePtr(const std::string& name)>;

void SetSpriteProvider(SpriteProvider provider);
SpritePtr LookupSprite(const std::string& name);

}  // namespace qv
