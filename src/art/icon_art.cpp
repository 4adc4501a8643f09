#include "art/icon_art.h"

#include <algorithm>
#include <cmath>

#include "art/bubble_art.h"
#include "art/canvas.h"
#include "art/palette.h"
#include "art/shape_math.h"

namespace qv::art {

namespace {

struct Placed {
    float x, y;  // centre in 0..1 of the tile, y up
    int color;
};

// Three on top of two on top of one, as the board hangs, and the shot rising towards them.
constexpr Placed kBubbles[] = {
    {0.30f, 0.72f, 0}, {0.50f, 0.72f, 1}, {0.70f, 0.72f, 2},
    {0.40f, 0.55f, 3}, {0.60f, 0.55f, 4}, {0.50f, 0.22f, 0},
};
constexpr float kBubbleShare = 0.21f;  // bubble picture width as a share of the tile

void PaintTile(Canvas& c) {
    float n = static_cast<float>(c.Width());
    Color top = Color::Hex(0x1B2A4A), bottom = Color::Hex(0x0B1226);
    c.Paint([&](float px, float py) {
        float x = px / n - 0.5f, y = py / n - 0.5f;
        float d = SdRoundBox(x, y, 0.46f, 0.46f, 0.12f);
        Color base = Mix(bottom, top, py / n);
        // A faint glow behind the bubbles lifts them off the tile.
        float glow = std::exp(-Length(x, y - 0.15f) * 4.0f) * 0.25f;
        return WithAlpha(Add(base, Color::Hex(0x56B4E9), glow), Coverage(d, 1.0f / n));
    });
}

// The aiming dots between the shot and the pyramid.
void PaintAim(Canvas& c) {
    float n = static_cast<float>(c.Width());
    c.Paint([&](float px, float py) {
        float x = px / n, y = py / n, best = 1.0f;
        for (float t = 0.33f; t < 0.47f; t += 0.045f)
            best = std::min(best, SdCircle(x - 0.5f, y - t, 0.011f));
        return WithAlpha(Color::Hex(0xF2F2F2), 0.8f * Coverage(best, 1.0f / n));
    });
}

void Stamp(Canvas& tile, const Canvas& ball, const Placed& at) {
    int n = tile.Width(), w = ball.Width();
    int left = static_cast<int>(std::lround(at.x * static_cast<float>(n))) - w / 2;
    int bottom = static_cast<int>(std::lround(at.y * static_cast<float>(n))) - w / 2;
    tile.Stamp(ball, left, bottom);
}

}  // namespace

SpritePtr PaintIcon(int size) {
    size = std::clamp(size, 16, 1024);
    Canvas tile(size, size);
    PaintTile(tile);
    PaintAim(tile);
    int w = std::max(4, static_cast<int>(std::lround(kBubbleShare * static_cast<float>(size))));
    for (const Placed& b : kBubbles) {
        Canvas ball(w, w);
        PaintShadow(ball);
        PaintGlossyBall(ball, Palette::BubbleColor(b.color));
        Stamp(tile, ball, b);
    }
    return tile.ToSprite("icon", 100.0f);
}

}  // namespace qv::art
