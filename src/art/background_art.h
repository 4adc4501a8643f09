#pragma once
// Level backgrounds: soft vertical gradients with a glow, drifting light circles and gentle hills.

#include "art/canvas.h"

namespace qv::art {

// One for each land of the map, in its order from the fourth on: candy, snow, night.
inline constexpr int kBackgroundThemes = 7;

void PaintBackground(Canvas& c, int theme);

}  // namespace qv::art
