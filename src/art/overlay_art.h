#pragma once
// Pictures laid over a bubble: a chain that holds it, and a collectible star.

#include "art/canvas.h"

namespace qv::art {

void PaintChainOverlay(Canvas& c);
void PaintStarOverlay(Canvas& c);

}  // namespace qv::art
