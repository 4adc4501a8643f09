/*
 * Builds the level-target pictures by name on a square canvas: PaintTargetSprite picks a painter,
 * and the two composite pictures here combine stamped glossy balls with painted layers. Shapes are
 * laid out in shares of the canvas width, with y growing upward, so the same numbers serve any
 * pixel size.
 */
#include "art/target_art.h"

#include <cmath>

#include "art/behaviour_art.h"
#include "art/bubble_art.h"
#include "art/canvas.h"
#include "art/overlay_art.h"
#include "art/palette.h"
#include "art/shape_math.h"
#include "art/ui_art.h"

namespace qv::art {

namespace {

Canvas Ball(int size, int colour) {
    Canvas ball(size, size);
    PaintGlossyBall(ball, Palette::BubbleColor(colour));
    return ball;
}

// A bubble bursting: the ring of a pop around a smaller bubble.
void PaintPopAll(Canvas& c) {
    const int size = c.Width();
    // At 128 pixels the ball is 80 wide and starts at 24, which centres it with room for the ring
    // around it.
    const int inner = size * 5 / 8;
    c.Stamp(Ball(inner, 0), (size - inner) / 2, (size - inner) / 2);
    PaintPopRing(c, Color::Hex(0xFFE27A));
}

// Three bubbles hanging from a stone ceiling, an arrow under them pointing up.
void PaintTopRow(Canvas& c) {
    const float w = static_cast<float>(c.Width());
    const float px = 1.0f / w;
    c.Paint([&](float x, float y) {
        const float bar = SdRoundBox(x / w - 0.5f, y / w - 0.86f, 0.47f, 0.06f, 0.03f);
        return WithAlpha(Color::Hex(0x8A7E6E), Coverage(bar, px));
    });
    const int ball = c.Width() * 36 / 100;
    const int bottom = c.Height() * 43 / 100;
    const int colours[] = {1, 3, 2};
    // Steps of 36% equal the ball width, so the balls touch to within a pixel; at 128 pixels they
    // start at -5, 40 and 87, and the outer two run slightly past the edges.
    for (int i = 0; i < 3; ++i) c.Stamp(Ball(ball, colours[i]), c.Width() * (-4 + 36 * i) / 100, bottom);
    c.Paint([&](float x, float y) {
        const float u = x / w - 0.5f, v = y / w;
        // A triangle head over a shaft, below the bubbles.
        const float head = std::max(std::fabs(u) * 1.2f + (v - 0.40f), 0.26f - v);
        // The shaft spans v = 0.04 to 0.28 and overlaps the head's base at 0.26, so their union
        // shows no gap.
        const float shaft = SdRoundBox(u, v - 0.16f, 0.05f, 0.12f, 0.02f);
        return WithAlpha(Color::Hex(0xFFE27A), Coverage(std::min(head, shaft), px));
    });
}

}  // namespace

// Keep this list in step with the name checks in PaintTargetSprite; nothing ties the two together.
const std::vector<std::string>& TargetSpriteNames() {
    static const std::vector<std::string> names = {"target_star", "target_pop_all", "target_top_row",
                                                   "target_raise"};
    return names;
}

SpritePtr PaintTargetSprite(const std::string& name, int bubblePixels) {
    const int bp = bubblePixels;
    const auto ppu = static_cast<float>(bp);
    Canvas c(bp, bp);
    if (name == "target_star") {
        PaintStarOverlay(c);
    } else if (name == "target_pop_all") {
        PaintPopAll(c);
    } else if (name == "target_top_row") {
        PaintTopRow(c);
    } else if (name == "target_raise") {
        PaintClimber(c);
    } else {
        return nullptr;
    }
    return c.ToSprite(name, ppu);
}

}  // namespace qv::art
