/*
 * Keeps a float pixel buffer that painters layer colours into, and packs it into an 8-bit sprite
 * at the end. Writes go through Blend: Stamp reads another canvas with Get and blends each visible
 * pixel here. Later layers cover earlier ones, so the order of painting calls decides what shows.
 * ToSprite leaves the buffer untouched, so painting can go on afterwards.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/shape_math.h"

namespace qv::art {

namespace {
std::uint32_t Pack(float r, float g, float b, float a) {
    // Clamping comes first because dither can push a channel slightly below 0 or above 1, which
    // would spill into the neighbouring bytes.
    auto q = [](float v) { return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return q(r) | (q(g) << 8) | (q(b) << 16) | (q(a) << 24);
}
}  // namespace

// Sizes below 1 become 1. The buffer length uses the clamped members, which must stay declared
// before px_.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      px_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Canvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float a = Mathf::Clamp01(c.a * coverage);
    if (a <= 0.0f) return;
    Px& p = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // Half-opaque white on an empty pixel stores 0.5 in all four channels; a second such layer
    // gives 0.75, and Get still divides back to white.
    float k = 1.0f - a;
    p.r = c.r * a + p.r * k;
    p.g = c.g * a + p.g * k;
    p.b = c.b * a + p.b * k;
    p.a = a + p.a * k;
}

// x and y must lie inside the canvas, as they index the buffer directly.
Color Canvas::Get(int x, int y) const {
    const Px& p =
        px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // An empty pixel has no colour to recover, and dividing by its alpha would be 0 / 0.
    if (p.a <= 0.0f) return Color::Clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::Stamp(const Canvas& piece, int left, int bottom) {
    for (int y = 0; y < piece.Height(); ++y) {
        for (int x = 0; x < piece.Width(); ++x) {
            const int tx = left + x, ty = bottom + y;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            const Color c = piece.Get(x, y);
            if (c.a > 0.0f) Blend(tx, ty, c);
        }
    }
}

SpritePtr Canvas::ToSprite(const std::string& name, float pixelsPerUnit, Vector2 pivot) const {
    std::vector<Color> straight(px_.size());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) straight[static_cast<std::size_t>(y * width_ + x)] = Get(x, y);

    // Give empty pixels the colour of a covered neighbour, a few pixels deep.
    std::vector<bool> known(px_.size());
    for (std::size_t i = 0; i < px_.size(); ++i) known[i] = straight[i].a > 0.0f;
    for (int pass = 0; pass < 3; ++pass) {
        // Marking a copy keeps this pass from reading pixels it has just filled, so colour spreads
        // one pixel per pass in every direction.
        std::vector<bool> next = known;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                auto i = static_cast<std::size_t>(y * width_ + x);
                if (known[i]) continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        auto j = static_cast<std::size_t>(ny * width_ + nx);
                        if (!known[j]) continue;
                        r += straight[j].r, g += straight[j].g, b += straight[j].b;
                        ++n;
                    }
                if (n > 0) {
                    straight[i] = {r / n, g / n, b / n, 0.0f};
                    next[i] = true;
                }
            }
        }
        known = std::move(next);
    }

    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->width = width_;
    sprite->height = height_;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    sprite->pixels.resize(px_.size());
    // Pictures are stored top row first; the canvas counts rows from the bottom.
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color& c = straight[static_cast<std::size_t>(y * width_ + x)];
            // One offset for all three channels shifts brightness rather than hue; alpha is left
            // exact so empty pixels stay at 0.
            float dither = (Hash2(x, y, 7u) - 0.5f) / 255.0f;
            // With height 4, canvas row 0 lands in sprite row 3.
            std::size_t out = static_cast<std::size_t>((height_ - 1 - y) * width_ + x);
            sprite->pixels[out] = Pack(c.r + dither, c.g + dither, c.b + dither, c.a);
        }
    }
    return sprite;
}

}  // namespace qv::art
