#pragma once
// Level backgrounds: soft vertical gradients with a glow, drifting light circles and gentle hills.

#include "art/canvas.h"

namespace qv::art {

inline constexpr int kBackgroundThemes = 4;

void PaintBackground(Canvas& c, int theme);

}  // namespace qv::art
