/*
 * Paints a picture whose whole look comes from one hash of the name. The lowest eight bits choose
 * the background hue, and the tiles take the opposite hue. Bits 8 to 22 switch the tiles of three
 * columns on or off, and the other two columns mirror them. Each pixel is worked out on its own,
 * from the cell it falls in and its distance to that tile's edge.
 */
#include "presentation/services/avatar_picture.h"

#include <algorithm>
#include <cmath>

#include "art/canvas.h"
#include "art/shape_math.h"

namespace qv {

namespace {

// Odd, so that there is a middle column for the halves to mirror around.
constexpr int kTiles = 5;

// Hue counts in turns and wraps at 1, but must not be negative. Hue 0.5 with full saturation and
// value gives h = 3, c = 1, x = 1 and m = 0, so case 3 yields green and blue at 1: cyan.
Color HueColor(float hue, float saturation, float value) {
    const float h = std::fmod(hue, 1.0f) * 6.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

// Left half and middle column of the pattern from the hash; the right half mirrors it.
bool TileOn(std::uint64_t hash, int column, int row) {
    // Columns 0, 1 and 2 stand for themselves; 3 reads column 1 and 4 reads column 0.
    const int c = column < kTiles / 2 + 1 ? column : kTiles - 1 - column;
    return ((hash >> (8 + c * kTiles + row)) & 1u) != 0;
}

}  // namespace

std::uint64_t NameHash(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    // Read as unsigned char, since a negative char would be sign-extended and change the upper
    // bits of the hash.
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}

SpritePtr PaintAvatarPicture(const std::string& name, int size) {
    size = std::max(size, 16);
    const std::uint64_t hash = NameHash(name);
    const float hue = static_cast<float>(hash & 0xffu) / 256.0f;
    const Color back = HueColor(hue, 0.45f, 0.95f);
    // The sum may pass 1, which HueColor wraps: 0.75 becomes 1.25 and then 0.25.
    const Color tile = HueColor(hue + 0.5f, 0.70f, 0.55f);
    art::Canvas canvas(size, size);
    // Five cells plus half a cell of margin on each side: size 120 gives cells of 20 and tiles
    // from 10 to 110.
    const float cell = static_cast<float>(size) / (kTiles + 1);
    const float margin = cell * 0.5f;
    canvas.Paint([&](float px, float py) {
        Color c = art::Mix(back, art::Scale(back, 0.82f), py / static_cast<float>(size));
        // A plain cast would round -0.3 up to 0 and draw the margin as part of the first tile.
        const int column = static_cast<int>(std::floor((px - margin) / cell));
        const int row = static_cast<int>(std::floor((py - margin) / cell));
        if (column < 0 || row < 0 || column >= kTiles || row >= kTiles || !TileOn(hash, column, row))
            return c;
        // Rounded tiles with a one-pixel soft edge.
        const float cx = margin + (static_cast<float>(column) + 0.5f) * cell;
        const float cy = margin + (static_cast<float>(row) + 0.5f) * cell;
        const float half = cell * 0.42f, radius = cell * 0.16f;
        // Distance to a rounded square: with cells of 20, half is 8.4 and radius 3.2, so a point
        // 8.4 to the side of the centre has dx 3.2 and distance 0, right on the edge.
        const float dx = std::max(std::fabs(px - cx) - (half - radius), 0.0f);
        const float dy = std::max(std::fabs(py - cy) - (half - radius), 0.0f);
        const float distance = std::sqrt(dx * dx + dy * dy) - radius;
        return art::Mix(c, tile, art::Coverage(distance, 1.0f));
    });
    return canvas.ToSprite("avatar_" + std::to_string(hash), 100.0f);
}

}  // namespace qv
