/*
 * Gives each submitted command a screen box in whole pixels, plus a content hash for texts and
 * fans, and appends it only if that box survives cutting by the frame and the command's clip. The
 * frame must therefore be set before commands are added. Fan vertices are copied into one shared
 * array that commands address by index, so callers may reuse their own buffer at once. The hashes
 * let commands be compared after the memory they pointed to is gone.
 */
#include "platform/draw/draw_list.h"

#include <algorithm>
#include <cmath>

namespace qv {

// Boxes that merely touch give an empty result: spans 0..10 and 10..20 yield x0 = x1 = 10.
PixelBox PixelBox::Intersect(const PixelBox& a, const PixelBox& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelBox PixelBox::Union(const PixelBox& a, const PixelBox& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.Right(), b.Right()) - x0, std::max(a.Bottom(), b.Bottom()) - y0};
}

namespace {
// Smoothed scaling reads one pixel beyond an edge; one more keeps rounding on the safe side.
constexpr int kMargin = 1;

// A span from 10.2 to 20.5 is floored and ceiled to 10..21, then widened by the margin to 9..22,
// so w is 13.
PixelBox CoverPoints(float x0, float y0, float x1, float y1) {
    // The negated comparisons also turn away NaN, which must not reach the int casts below.
    if (!(x1 > x0) || !(y1 > y0)) return {};
    // Far-off boxes (a sprite thrown out of view) are cut before converting to int.
    constexpr float kFar = 1.0e6f;
    x0 = std::max(x0, -kFar), y0 = std::max(y0, -kFar), x1 = std::min(x1, kFar), y1 = std::min(y1, kFar);
    const int ix0 = static_cast<int>(std::floor(x0)) - kMargin,
              iy0 = static_cast<int>(std::floor(y0)) - kMargin;
    const int ix1 = static_cast<int>(std::ceil(x1)) + kMargin,
              iy1 = static_cast<int>(std::ceil(y1)) + kMargin;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// The screen box of dst turned by the angle around its centre point.
PixelBox TurnedBox(const FloatBox& d, float angle, Vector2 centre) {
    if (angle == 0.0f) return d.Covering();
    const float a = angle * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    const float px = d.x + centre.x, py = d.y + centre.y;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the right edge and bit 1 the bottom edge, which gives the four corners
        // relative to the pivot.
        const float cx = (i & 1 ? d.w : 0.0f) - centre.x, cy = (i & 2 ? d.h : 0.0f) - centre.y;
        // Clockwise on a y-down screen.
        const float x = px + cx * c - cy * s, y = py + cx * s + cy * c;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return CoverPoints(x0, y0, x1, y1);
}

// The result depends on the order of the values, so the same coordinates in another order give a
// different chain.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

std::uint32_t Bits(float f) {
    std::uint32_t u;
    static_assert(sizeof u == sizeof f);
    __builtin_memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

PixelBox FloatBox::Covering() const {
    return CoverPoints(x, y, x + w, y + h);
}

Rgba8 Rgba8::From(const Color& c) {
    // Clamping first keeps the product within 0..255, so the cast cannot wrap; 0.5 gives 127.5 and
    // rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool DrawCommand::SameAs(const DrawCommand& o) const {
    // The index first is left out: a fan may sit elsewhere in the vertex array of another frame
    // and still paint the same.
    return kind == o.kind && flip == o.flip && bold == o.bold && clipped == o.clipped && color == o.color &&
           dst == o.dst && src == o.src && angle == o.angle && centre == o.centre && clip == o.clip &&
           bounds == o.bounds && spriteId == o.spriteId && textSize == o.textSize && count == o.count &&
           contentHash == o.contentHash && text.size() == o.text.size();
}

bool DrawList::Add(DrawCommand c) {
    if (c.color.a == 0) return false;
    PixelBox b = c.kind == DrawKind::Fill ? c.dst.Covering() : TurnedBox(c.dst, c.angle, c.centre);
    b = PixelBox::Intersect(b, frame);
    if (c.clipped) b = PixelBox::Intersect(b, c.clip);
    if (b.Empty()) return false;
    c.bounds = b;
    if (c.kind == DrawKind::Text) c.contentHash = HashText(c.text);
    commands_.push_back(c);
    return true;
}

bool DrawList::AddFan(DrawCommand c, const FanVertex* vertices, std::uint32_t count) {
    if (count < 3 || c.color.a == 0) return false;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    std::uint64_t h = count;
    for (std::uint32_t i = 0; i < count; ++i) {
        const FanVertex& v = vertices[i];
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        h = Mix(Mix(Mix(Mix(h, Bits(v.x)), Bits(v.y)), Bits(v.u)), Bits(v.v));
    }
    PixelBox b = PixelBox::Intersect(CoverPoints(x0, y0, x1, y1), frame);
    if (c.clipped) b = PixelBox::Intersect(b, c.clip);
    if (b.Empty()) return false;
    c.kind = DrawKind::Fan;
    c.bounds = b;
    // Read before the insert, so it is the index of the first vertex copied. Culled fans have
    // already returned and leave no vertices behind.
    c.first = static_cast<std::uint32_t>(vertices_.size());
    c.count = count;
    c.contentHash = h;
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    commands_.push_back(c);
    return true;
}

std::uint64_t HashText(std::string_view text) {
    // FNV-1a over 64 bits: cheap, and a text colliding with the one it replaces is not a
    // practical concern.
    std::uint64_t h = 1469598103934665603ull;
    // Bytes are taken as unsigned, because a negative char would be sign-extended and flip the
    // upper bits of the hash.
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace qv
