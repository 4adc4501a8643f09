#pragma once
// Small pieces of the board and the interface: aiming dot, target marker, faint cell, side walls,
// ceiling, panel, button, and the picture shown for a name nobody drew.

#include "art/canvas.h"
#include "platform/math.h"

namespace qv::art {

void PaintAimDot(Canvas& c);
void PaintSelector(Canvas& c);
// The flash of a bursting bubble: a bright soft ring with a few sparkles.
void PaintPopRing(Canvas& c, Color tint = Color{1.0f, 0.98f, 0.9f, 1.0f});
void PaintCell(Canvas& c);
void PaintWall(Canvas& c);
void PaintCeiling(Canvas& c);
void PaintPanel(Canvas& c);
void PaintButton(Canvas& c, Color top, Color bottom);
void PaintFallback(Canvas& c);

}  // namespace qv::art
