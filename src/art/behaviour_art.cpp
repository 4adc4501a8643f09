/*
 * Computes the pictures of the special bubbles, their effects and the climber from signed
 * distances instead of loading images. PaintSpecialSprite picks a painter by name, lets it fill
 * one square canvas and turns that canvas into a sprite. The painters work pixel by pixel in
 * coordinates where the ball radius is 1, so the shapes scale with the canvas, and later shapes
 * cover earlier ones. The symbol functions return a colour with alpha and know nothing of what
 * lies beneath, which lets the skull and the bottle serve both a marked ball and a flying effect.
 */
#include "art/behaviour_art.h"

#include <algorithm>
#include <cmath>

#include "art/bubble_art.h"
#include "art/canvas.h"
#include "art/shape_math.h"

namespace qv::art {

namespace {

constexpr Color kInk = Color::Hex(0x1B1530);
constexpr Color kWhite{1, 1, 1, 1};

// Pixel centre to unit coordinates around the canvas middle, one unit = the ball radius.
struct Frame {
    // The radius comes from the canvas width alone, while the centre uses both sides. Pixel() is
    // one canvas pixel measured in ball radii, the width over which Coverage softens an edge.
    float cx, cy, radius;
    float U(float px) const { return (px - cx) / radius; }
    float V(float py) const { return (py - cy) / radius; }
    float Pixel() const { return 1.0f / radius; }
};
Frame FrameOf(const Canvas& c) {
    float w = static_cast<float>(c.Width());
    return {w * 0.5f, static_cast<float>(c.Height()) * 0.5f, w * kBallRadius};
}

// A filled shape with a dark outline, shaded from top to bottom.
Color Fill(float d, float pixel, Color top, Color bottom, float v, Color under) {
    // d is a signed distance, negative inside the shape, so taking 0.05 off it grows the shape by
    // that much and makes room for the outline.
    float outline = Coverage(d - 0.05f, pixel);
    if (outline <= 0.0f) return under;
    // The blend is even at v = 0 and reaches the pure top or bottom colour near v = 0.83 and
    // -0.83. Small parts pass v shifted to their own middle, such as v + 0.78 for the boots, or
    // they would sit at one end of the range.
    Color body = Mix(bottom, top, Mathf::Clamp01(0.5f + v * 0.6f));
    // Well inside the shape both coverages are 1 and the body colour wins; out in the rim the
    // first is 0 and ink is left. The early return above keeps the divisor over zero.
    Color c = Mix(kInk, body, Coverage(d, pixel) / outline);
    return Over(WithAlpha(c, outline), under);
}

Color Dot(float u, float v, float x, float y, float r, float pixel, Color col, Color under) {
    return Over(WithAlpha(col, Coverage(SdCircle(u - x, v - y, r), pixel)), under);
}

}  // namespace

// The climber: a round, two-cells-wide little mountaineer with big eyes, a red cap and boots.
void PaintClimber(Canvas& c) {
    Frame f = FrameOf(c);
    float px = f.Pixel();
    c.Paint([&](float x, float y) {
        float u = f.U(x), v = f.V(y);
        Color col = Color::Clear();
        // Soft shadow under the feet.
        col = Over(
            WithAlpha(kInk, 0.35f * (1.0f - Smoothstep(0.0f, 0.12f, SdEllipse(u, v + 0.86f, 0.62f, 0.12f)))),
            col);
        // Boots.
        for (float s : {-1.0f, 1.0f})
            col = Fill(SdEllipse(u - s * 0.33f, v + 0.78f, 0.22f, 0.13f), px, Color::Hex(0x7A4A2A),
                       Color::Hex(0x4A2A16), v + 0.78f, col);
        // Body.
        float body = SdEllipse(u, v + 0.05f, 0.78f, 0.74f);
        // Painted after the boots to hide their tops: at u = 0.33 the body ends near v = -0.72,
        // while a boot reaches up to -0.65.
        col = Fill(body, px, Color::Hex(0x9BE36A), Color::Hex(0x3E9A3A), v, col);
        // Belly.
        if (body < 0.0f)
            col = Over(
                WithAlpha(Color::Hex(0xE8F7C8), 0.9f * Coverage(SdEllipse(u, v + 0.3f, 0.42f, 0.33f), px)),
                col);
        // Arms raised, reaching up.
        for (float s : {-1.0f, 1.0f}) {
            // Taking 0.1 off the distance to a line gives a bar of that radius with round ends.
            float arm = SdSegment(u, v, s * 0.62f, 0.05f, s * 0.86f, 0.5f) - 0.1f;
            col = Fill(arm, px, Color::Hex(0x9BE36A), Color::Hex(0x3E9A3A), v, col);
        }
        // Eyes.
        for (float s : {-1.0f, 1.0f}) {
            col = Fill(SdEllipse(u - s * 0.24f, v - 0.16f, 0.19f, 0.23f), px, kWhite, Color::Hex(0xD8DCE8), v,
                       col);
            // The pupil sits 0.03 closer to the nose and 0.04 lower than the white of the eye. The
            // glint must follow it, or the ink would cover it.
            col = Dot(u, v, s * 0.21f, 0.12f, 0.09f, px, kInk, col);
            col = Dot(u, v, s * 0.18f, 0.17f, 0.035f, px, kWhite, col);
        }
        // Smile.
        float smile = std::fabs(SdCircle(u, v + 0.02f, 0.2f)) - 0.025f;
        // The smile is a thin ring of radius 0.2, cut so that just its lower arc below v = -0.08
        // remains.
        if (v < -0.08f) col = Over(WithAlpha(kInk, Coverage(smile, px)), col);
        // Cap with a brim.
        float cap = std::max(SdEllipse(u, v - 0.52f, 0.5f, 0.3f), -(v - 0.5f));
        // The max keeps the part of the ellipse above v = 0.5, where the second distance is
        // negative.
        col = Fill(cap, px, Color::Hex(0xFF6B5A), Color::Hex(0xC0302A), v - 0.6f, col);
        // The brim hides the flat cut of the cap. Passing 0 for v gives it one even tone halfway
        // between its two reds.
        col = Fill(SdRoundBox(u + 0.08f, v - 0.5f, 0.58f, 0.05f, 0.04f), px, Color::Hex(0xE04A3A),
                   Color::Hex(0xA02020), 0.0f, col);
        // Reaches down to v = 0.78 and so overlaps the cap, whose top lies at 0.82.
        col = Dot(u, v, 0.0f, 0.86f, 0.08f, px, kWhite, col);
        return col;
    });
}

namespace {

// A glossy ball with a symbol over it.
template <class Symbol>
void PaintMarkedBall(Canvas& c, Color base, Symbol&& symbol) {
    // The order matters: the shadow goes under the ball, and the symbol comes last with a clear
    // surround that leaves the gloss visible.
    PaintShadow(c);
    PaintGlossyBall(c, base);
    Frame f = FrameOf(c);
    float px = f.Pixel();
    c.Paint([&](float x, float y) { return symbol(f.U(x), f.V(y), px); });
}

Color AbsorbSymbol(float u, float v, float px) {
    // A swirl: three arcs turning inwards.
    float r = Length(u, v), a = std::atan2(v, u);
    // A triangle wave that is 0 on the middle of an arc and 1 halfway between two arcs. Around the
    // ball the angle term runs from -3 to 3, a jump of three whole periods of 2, so there are
    // three arms and no seam at the left. Adding 60, also whole periods, keeps the argument of
    // fmod positive.
    float spiral = std::fabs(std::fmod(r * 6.0f - a * 3.0f / Mathf::PI + 60.0f, 2.0f) - 1.0f);
    float inside = 1.0f - Smoothstep(0.55f, 0.62f, r);
    // The wave climbs by 6 per unit of radius, so the factor 0.12 brings it back near to a true
    // distance and the edge stays about a pixel soft.
    float k = Coverage((spiral - 0.32f) * 0.12f, px) * inside;
    return WithAlpha(kWhite, 0.78f * k);
}

// Draws the spark and the fuse and leaves the bomb's body to the dark ball beneath, so it makes no
// complete picture without one.
Color BombSymbol(float u, float v, float px) {
    Color col = Color::Clear();
    col =
        Over(WithAlpha(Color::Hex(0xFFD24A), Coverage(SdStar5(u - 0.28f, v - 0.5f, 0.26f, 0.45f), px)), col);
    col = Over(WithAlpha(kWhite, Coverage(SdCircle(u - 0.28f, v - 0.5f, 0.07f), px)), col);
    col = Over(
        WithAlpha(Color::Hex(0xA08060), Coverage(SdSegment(u, v, 0.05f, 0.15f, 0.22f, 0.42f) - 0.05f, px)),
        col);
    return col;
}

Color SkullSymbol(float u, float v, float px) {
    Color col = Color::Clear();
    // Taking the min joins skull and jaw into one shape, so a single outline runs around both and
    // none crosses between them.
    float head = std::min(SdCircle(u, v - 0.06f, 0.42f), SdRoundBox(u, v + 0.3f, 0.22f, 0.14f, 0.06f));
    col = Fill(head, px, kWhite, Color::Hex(0xC9CCD6), v, col);
    for (float s : {-1.0f, 1.0f}) col = Dot(u, v, s * 0.16f, 0.02f, 0.11f, px, kInk, col);
    col = Over(WithAlpha(kInk, Coverage(SdPolygon(u, v + 0.14f, 3, 0.06f), px)), col);
    return col;
}

Color BottleSymbol(float u, float v, float px) {
    Color col = Color::Clear();
    float bottle = std::min(SdRoundBox(u, v + 0.15f, 0.22f, 0.32f, 0.12f),
                            SdRoundBox(u, v - 0.35f, 0.08f, 0.18f, 0.03f));
    col = Fill(bottle, px, Color::Hex(0x8A5A30), Color::Hex(0x4A2A10), v, col);
    col = Over(WithAlpha(Color::Hex(0xF4E6C0), Coverage(SdRoundBox(u, v + 0.12f, 0.2f, 0.11f, 0.02f), px)),
               col);
    col = Over(WithAlpha(Color::Hex(0xC89060), Coverage(SdRoundBox(u, v - 0.56f, 0.1f, 0.05f, 0.02f), px)),
               col);
    return col;
}

// A flying effect: the symbol alone, large, on a faint glow.
template <class Symbol>
void PaintFlyer(Canvas& c, Color glow, Symbol&& symbol, float zoom) {
    Frame f = FrameOf(c);
    // Dividing the coordinates by zoom enlarges the symbol: at 1.6 the skull's radius of 0.42
    // covers 0.67 ball radii. The pixel size shrinks with them, or the edges would blur by the
    // same factor.
    float px = f.Pixel() / zoom;
    c.Paint([&](float x, float y) {
        float u = f.U(x) / zoom, v = f.V(y) / zoom;
        // The glow ends at 1.28 ball radii whatever the zoom, since u and v are already divided by
        // it: at 1.6 the limit is 0.8 here, and 0.8 * 1.6 = 1.28.
        Color col = WithAlpha(glow, 0.35f * (1.0f - Smoothstep(0.2f, 0.8f / zoom * 1.6f, Length(u, v))));
        return Over(symbol(u, v, px), col);
    });
}

Color FishSymbol(float u, float v, float px) {
    Color col = Color::Clear();
    float body = SdEllipse(u + 0.1f, v, 0.45f, 0.26f);
    // Swapping the axes turns the triangle on its side, with its point towards the body. The fish
    // faces left, so the tail sits at positive u.
    float tail = SdPolygon((v)*1.0f, -(u - 0.48f), 3, 0.22f);
    col = Fill(std::min(body, tail), px, Color::Hex(0xFFB347), Color::Hex(0xE0602A), v, col);
    col = Dot(u, v, -0.28f, 0.06f, 0.06f, px, kInk, col);
    col = Dot(u, v, -0.3f, 0.08f, 0.02f, px, kWhite, col);
    return col;
}

void PaintBlastFlash(Canvas& c) {
    Frame f = FrameOf(c);
    float px = f.Pixel();
    c.Paint([&](float x, float y) {
        float u = f.U(x), v = f.V(y);
        float r = Length(u, v), a = std::atan2(v, u);
        // Nine rays that reach out to 0.94 and fall back to 0.50 between them. The factor on the
        // angle must stay a whole number, or a step would show where atan2 jumps from pi to -pi.
        float rays = 0.72f + 0.22f * std::cos(a * 9.0f);
        float d = r - rays;
        Color hot = Mix(Color::Hex(0xFFF6C0), Color::Hex(0xFF7A1A), Smoothstep(0.0f, 0.8f, r));
        return WithAlpha(hot, Coverage(d, px) * (0.55f + 0.45f * (1.0f - Smoothstep(0.2f, 0.9f, r))));
    });
}

}  // namespace

// A name added here needs its own branch in PaintSpecialSprite, which otherwise returns nullptr
// for it.
const std::vector<std::string>& SpecialSpriteNames() {
    static const std::vector<std::string> names = {"climber",      "bubble_absorb", "bubble_bomb",
                                                   "bubble_skull", "bubble_rum",    "effect_blast",
                                                   "effect_skull", "effect_fish",   "effect_rum"};
    return names;
}

// bubblePixels has to be above zero, since the frame divides by a radius derived from it. It sets
// both sides of the canvas and the ppu value, so the two change together.
SpritePtr PaintSpecialSprite(const std::string& name, int bubblePixels) {
    const int bp = bubblePixels;
    const auto ppu = static_cast<float>(bp);
    Canvas c(bp, bp);
    if (name == "climber") {
        // The climber brings its own shadow under the feet and so skips the round one that
        // PaintMarkedBall lays down.
        PaintClimber(c);
        return c.ToSprite(name, ppu);
    }
    if (name == "bubble_absorb") {
        PaintMarkedBall(c, Color::Hex(0x6A4FC8), AbsorbSymbol);
    } else if (name == "bubble_bomb") {
        PaintMarkedBall(c, Color::Hex(0x30323A), BombSymbol);
    } else if (name == "bubble_skull") {
        PaintMarkedBall(c, Color::Hex(0x5A2A6A), SkullSymbol);
    } else if (name == "bubble_rum") {
        PaintMarkedBall(c, Color::Hex(0x2A8A8A), BottleSymbol);
    } else if (name == "effect_blast") {
        PaintBlastFlash(c);
    } else if (name == "effect_skull") {
        PaintFlyer(c, Color::Hex(0xB070FF), SkullSymbol, 1.6f);
    } else if (name == "effect_fish") {
        PaintFlyer(c, Color::Hex(0x70C8FF), FishSymbol, 1.6f);
    } else if (name == "effect_rum") {
        PaintFlyer(c, Color::Hex(0xFFD080), BottleSymbol, 1.6f);
    } else {
        return nullptr;
    }
    return c.ToSprite(name, ppu);
}

}  // namespace qv::art
