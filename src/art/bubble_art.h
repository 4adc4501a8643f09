#pragma once
// Glossy bubbles and the bubble-like specials, painted on square canvases where the ball fills the
// picture (a narrow margin holds its soft shadow).

#include "art/canvas.h"
#include "art/palette.h"
#include "platform/math.h"

namespace qv::art {

// Radius of the ball as a share of the canvas width.
inline constexpr float kBallRadius = 0.465f;

void PaintShadow(Canvas& c);
void PaintGlossyBall(Canvas& c, Color base);
void PaintSymbol(Canvas& c, Palette::Symbol symbol);
void PaintStoneBall(Canvas& c);
// A dark bubble with a no-entry sign: nothing matches next to it.
void PaintBlockerBall(Canvas& c);
// crackStage 0 is whole ice, 1 and 2 are more and more cracked.
void PaintIceBall(Canvas& c, int crackStage);

}  // namespace qv::art
