/*
 * Shades the bubbles mathematically: glossy, blocker, stone and ice balls, plus their shadow and
 * the colour-blind symbols. Each painter turns a pixel into coordinates where the ball radius is
 * 1, treats that point as part of a sphere, computes its light and then mixes tone, rim and
 * highlights in a fixed order. The helpers for light and tone are shared, so a change to one shows
 * on several kinds of ball. Each public painter adds a layer to the canvas it is given, and a
 * caller that wants a shadow paints it first.
 */
#include "art/bubble_art.h"

#include <array>
#include <cstdint>
#include <vector>

#include "art/shape_math.h"

namespace qv::art {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
// A dark blue added to the shaded tones, so that shadows turn bluish instead of plain black.
constexpr Color kAmbient = Color::Hex(0x14183A);

struct BallFrame {
    float cx, cy, radius, pixel;
    // Unit-ball coordinates of a pixel centre (y up).
    void ToUnit(float px, float py, float& u, float& v) const {
        u = (px - cx) / radius;
        v = (py - cy) / radius;
    }
};

// Radius and pixel size follow the canvas width alone, so the balls are meant for square canvases.
BallFrame FrameOf(const Canvas& c) {
    float w = static_cast<float>(c.Width());
    return {w * 0.5f, static_cast<float>(c.Height()) * 0.5f, w * kBallRadius, 1.0f / (w * kBallRadius)};
}

// Light from the upper left, a little in front.
constexpr float kLx = -0.42f, kLy = 0.62f, kLz = 0.66f;

float Diffuse(float u, float v) {
    // Height of the sphere above this point. Pixels on the soft edge can lie slightly outside the
    // ball, and the max keeps the root from going negative there.
    float nz = std::sqrt(std::max(0.0f, 1.0f - u * u - v * v));
    // The light direction has a length of almost exactly 1, so the result needs no scaling. It is
    // 0.66 in the middle of the ball and close to 1 where the surface faces the light at the upper
    // left.
    return std::max(0.0f, u * kLx + v * kLy + nz * kLz);
}

// The soft oval highlight and the small sharp glint of a glossy surface.
float Highlight(float u, float v, float strength) {
    // PaintGloss among the booster painters repeats these positions and sizes, so they have to
    // change together.
    float hx = u + 0.36f, hy = v - 0.43f;
    Rotate(hx, hy, -38.0f);
    float e = Length(hx / 0.36f, hy / 0.20f);
    float soft = 1.0f - Smoothstep(0.30f, 1.0f, e);
    float glint = 1.0f - Smoothstep(0.045f, 0.085f, Length(u + 0.27f, v - 0.33f));
    // The power of 1.5 tightens the falloff of the oval, while the glint keeps its short soft
    // edge. Their sum can exceed 1, hence the clamp.
    return Mathf::Clamp01(std::pow(soft, 1.5f) * 0.72f * strength + glint * 0.9f * strength);
}

// Light bounced back up into the lower right rim.
float RimLight(float u, float v) {
    float r = Length(u, v);
    // The direction below divides by r, which is zero in the middle of the ball.
    if (r < 1e-4f) return 0.0f;
    float band = Smoothstep(0.62f, 0.93f, r) * (1.0f - Smoothstep(0.95f, 1.0f, r));
    // How far the point lies towards the lower right: 1 in that direction and 0 on the opposite
    // half. Squaring it narrows the lit arc.
    float side = std::max(0.0f, (u * 0.5f - v * 0.86f) / r);
    return band * side * side;
}

// The colour times itself keeps its saturation in the shade; warm colours also lean towards red
// there, so yellow goes golden rather than olive.
Color Deepened(Color base, float scale) {
    // Squaring widens the gap between channels: 0.9 and 0.3 become 0.81 and 0.09, so a ratio of 3
    // grows to 9 before the scale darkens both.
    Color d{base.r * base.r * scale, base.g * base.g * scale, base.b * base.b * scale, base.a};
    if (base.r > base.b + 0.2f) d.g *= 0.8f;
    return d;
}

Color ShadedTone(Color base, float light) {
    // Light 0 gives this dark tone, 0.62 the base colour itself and 1 the bright tone. The middle
    // of a ball gets 0.66, so it shows almost the plain base colour.
    Color dark = Add(Deepened(base, 0.62f), kAmbient, 0.22f);
    Color bright = Mix(base, kWhite, 0.30f);
    return Mix(Mix(dark, base, Smoothstep(0.0f, 0.62f, light)), bright, Smoothstep(0.62f, 1.0f, light));
}

// Light passing through the ball gathers low on the far side, as in coloured glass.
float InnerGlow(float u, float v) {
    return 1.0f - Smoothstep(0.0f, 1.0f, Length((u - 0.12f) / 0.62f, (v + 0.48f) / 0.38f));
}

// A small generator with fixed seeds, so the same crack stage gives the same cracks on every call.
// The unsigned state wraps around on overflow, as intended. Next() takes the upper 24 bits, which
// a float holds exactly, and returns a value from 0 up to but not including 1.
struct Lcg {
    std::uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
};

struct Crack {
    float ax, ay, bx, by, width;
};

// Cracks spread from an impact point to the right of the glint; later stages add branches.
std::vector<Crack> CracksFor(int stage) {
    // Stage 1 gives 4 arms of 3 pieces, 12 cracks in all. Stage 2 gives 7 arms of 4 pieces with
    // one branch each, 28 + 7 = 35. Zero or less leaves the ice whole.
    std::vector<Crack> out;
    if (stage <= 0) return out;
    Lcg rng{stage == 1 ? 91u : 77u};
    float ox = 0.12f, oy = -0.05f;
    int arms = stage == 1 ? 4 : 7;
    for (int i = 0; i < arms; ++i) {
        // Each arm starts in its own sector and moves by at most 0.6 of it, so neighbours begin at
        // least 0.4 of a sector apart. With 4 arms a sector is 90 degrees and the shift stays
        // below 54.
        float angle =
            (static_cast<float>(i) + rng.Next() * 0.6f) * 2.0f * Mathf::PI / static_cast<float>(arms);
        float x = ox, y = oy;
        float width = 0.030f;
        int steps = stage == 1 ? 3 : 4;
        for (int s = 0; s < steps; ++s) {
            // Bends the arm by up to 0.45 radians either way at each step. The order of the Next()
            // calls is part of the picture: one more or less changes the cracks that follow.
            angle += (rng.Next() - 0.5f) * 0.9f;
            float len = 0.16f + rng.Next() * 0.14f;
            float nx = x + std::cos(angle) * len, ny = y + std::sin(angle) * len;
            out.push_back({x, y, nx, ny, width});
            if (stage == 2 && s == 1) {
                float ba = angle + (rng.Next() > 0.5f ? 0.9f : -0.9f);
                // The side branch leaves from the end of the second piece, thinner than the arm
                // and turned 0.9 radians to one side.
                out.push_back({nx, ny, nx + std::cos(ba) * 0.18f, ny + std::sin(ba) * 0.18f, width * 0.7f});
            }
            // The next piece starts where this one ends, and thinner: four steps go from 0.030 to
            // about 0.014.
            x = nx, y = ny;
            width *= 0.78f;
        }
    }
    return out;
}

}  // namespace

void PaintShadow(Canvas& c) {
    BallFrame f = FrameOf(c);
    c.Paint([&](float px, float py) {
        float u, v;
        f.ToUnit(px, py, u, v);
        // The shadow sits slightly below the ball and fades out at radius 1.07, so a rim of it
        // shows once the ball covers the rest.
        float r = Length(u + 0.01f, v + 0.055f);
        float a = 0.32f * (1.0f - Smoothstep(0.90f, 1.07f, r));
        return Color{0.02f, 0.03f, 0.08f, a};
    });
}

void PaintGlossyBall(Canvas& c, Color base) {
    BallFrame f = FrameOf(c);
    // Light colours need a stronger rim to stay apart from light backgrounds.
    float rimDark = Luma(base) > 0.7f ? 0.62f : 0.5f;
    c.Paint([&](float px, float py) {
        float u, v;
        f.ToUnit(px, py, u, v);
        float r = Length(u, v);
        // Distance to the ball's edge, which becomes the alpha at the end and gives a smooth
        // outline.
        float cov = Coverage(r - 1.0f, f.pixel);
        if (cov <= 0.0f) return Color::Clear();
        float light = Diffuse(std::min(u, 0.999f), std::min(v, 0.999f));
        Color col = ShadedTone(base, light);
        Color dark = Add(Deepened(base, 0.45f), kAmbient, 0.18f);
        // The darkening of the rim comes before the glows and the highlight, which would lose
        // brightness if it followed them.
        col = Mix(col, dark, Smoothstep(0.80f, 1.0f, r) * rimDark);
        col = Mix(col, Mix(base, kWhite, 0.35f), InnerGlow(u, v) * 0.35f);
        col = Mix(col, Mix(base, kWhite, 0.55f), RimLight(u, v) * 0.55f);
        col = Mix(col, kWhite, Highlight(u, v, 1.0f));
        return WithAlpha(col, cov);
    });
}

void PaintSymbol(Canvas& c, Palette::Symbol symbol) {
    using Palette::Symbol;
    BallFrame f = FrameOf(c);
    auto shape = [symbol](float u, float v) -> float {
        switch (symbol) {
            case Symbol::Triangle:
                // Moved down by 0.05, unlike the other shapes here.
                return SdPolygon(u, v + 0.05f, 3, 0.40f);
            case Symbol::Square:
                return SdRoundBox(u, v, 0.26f, 0.26f, 0.06f);
            case Symbol::Ring:
                return std::fabs(SdCircle(u, v, 0.25f)) - 0.08f;
            case Symbol::Diamond:
                // Multiplying by 0.7071, the sine and cosine of 45 degrees, turns the square onto
                // its corner.
                return SdRoundBox(u * 0.7071f + v * 0.7071f, v * 0.7071f - u * 0.7071f, 0.22f, 0.22f, 0.04f);
            case Symbol::Crescent:
                // A disc with a smaller disc bitten out of one side: a moon, nothing like a star.
                return std::max(SdCircle(u, v, 0.34f), -SdCircle(u - 0.17f, v - 0.12f, 0.27f));
            case Symbol::Plus:
                return std::min(SdRoundBox(u, v, 0.32f, 0.09f, 0.04f), SdRoundBox(u, v, 0.09f, 0.32f, 0.04f));
            case Symbol::Hexagon:
                return SdPolygon(u, v, 6, 0.33f);
            case Symbol::Cross: {
                // The same quarter-right-angle turn as for the diamond, applied to a plus.
                float a = u * 0.7071f - v * 0.7071f, b = u * 0.7071f + v * 0.7071f;
                return std::min(SdRoundBox(a, b, 0.34f, 0.085f, 0.04f),
                                SdRoundBox(a, b, 0.085f, 0.34f, 0.04f));
            }
        }
        // A value outside the enum lands far outside any shape, so the coverage is zero and no
        // mark is drawn.
        return 1.0f;
    };
    c.Paint([&](float px, float py) {
        float u, v;
        f.ToUnit(px, py, u, v);
        float d = shape(u, v);
        float fill = Coverage(d, f.pixel);
        // What the enlarged shape covers beyond the fill is the rim, drawn at about half the
        // opacity of the white mark.
        float outline = Coverage(d - 0.055f, f.pixel) - fill;
        if (fill <= 0.0f && outline <= 0.0f) return Color::Clear();
        Color ink{0.05f, 0.06f, 0.12f, 1.0f};
        Color col = Mix(ink, kWhite, fill / std::max(1e-4f, fill + outline));
        return WithAlpha(col, fill * 0.88f + outline * 0.45f);
    });
}

void PaintBlockerBall(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0x3B4150));
    BallFrame f = FrameOf(c);
    c.Paint([&](float px, float py) {
        float u, v;
        f.ToUnit(px, py, u, v);
        float ring = std::fabs(SdCircle(u, v, 0.36f)) - 0.07f;
        // The ends lie 0.354 from the middle and so meet the ring, whose centre line has radius
        // 0.36. The bar falls from upper left to lower right.
        float bar = SdSegment(u, v, -0.25f, 0.25f, 0.25f, -0.25f) - 0.07f;
        float d = std::min(ring, bar);
        float fill = Coverage(d, f.pixel);
        float outline = Coverage(d - 0.04f, f.pixel) - fill;
        if (fill <= 0.0f && outline <= 0.0f) return Color::Clear();
        Color red = Color::Hex(0xE8443A);
        Color ink{0.08f, 0.02f, 0.02f, 1.0f};
        Color col = Mix(ink, red, fill / std::max(1e-4f, fill + outline));
        return WithAlpha(col, fill * 0.95f + outline * 0.5f);
    });
}

void PaintStoneBall(Canvas& c) {
    BallFrame f = FrameOf(c);
    const Color base = Color::Hex(0x8A8F99);
    c.Paint([&](float px, float py) {
        float u, v;
        f.ToUnit(px, py, u, v);
        float r = Length(u, v);
        float cov = Coverage(r - 1.0f, f.pixel);
        if (cov <= 0.0f) return Color::Clear();
        // Grain, flecks and veins use different seeds and scales, so their patterns do not line
        // up.
        float grain = Fbm(u * 3.2f + 5.0f, v * 3.2f + 9.0f, 11u);
        float fleck = Smoothstep(0.66f, 0.74f, Fbm(u * 7.0f + 3.0f, v * 7.0f, 23u, 3));
        // The veins follow the lines where the noise passes through 0.5, fading out within 0.035
        // on both sides.
        float vein =
            1.0f - Smoothstep(0.0f, 0.035f, std::fabs(Fbm(u * 2.2f, v * 2.2f + 4.0f, 31u, 3) - 0.5f));
        float light = Diffuse(std::min(u, 0.999f), std::min(v, 0.999f));
        // Noise of 0.5 gives a factor of 0.995, so the grain varies around the base colour.
        Color tone = Scale(base, 0.72f + 0.55f * grain);
        tone = Mix(tone, Color::Hex(0x3E424A), fleck * 0.35f);
        tone = Mix(tone, Color::Hex(0x2E3138), vein * 0.3f);
        Color col = ShadedTone(tone, light * 0.95f);
        col = Mix(col, Color::Hex(0x22252C), Smoothstep(0.84f, 1.0f, r) * 0.55f);
        // A weak highlight of 0.28 makes the stone look dull beside the glossy balls.
        col = Mix(col, kWhite, Highlight(u, v, 0.28f));
        return WithAlpha(col, cov);
    });
}

void PaintIceBall(Canvas& c, int crackStage) {
    BallFrame f = FrameOf(c);
    const Color deep = Color::Hex(0x5DB7E3);
    const Color pale = Color::Hex(0xDDF6FF);
    // Worked out once, before the loop over the pixels, which tests every crack for every pixel of
    // the ball. Cracks may run past the edge, as the ball's coverage cuts them off.
    std::vector<Crack> cracks = CracksFor(crackStage);
    c.Paint([&](float px, float py) {
        float u, v;
        f.ToUnit(px, py, u, v);
        float r = Length(u, v);
        float cov = Coverage(r - 1.0f, f.pixel);
        if (cov <= 0.0f) return Color::Clear();
        float light = Diffuse(std::min(u, 0.999f), std::min(v, 0.999f));
        // Ice is brighter towards its rim, like frosted glass.
        Color col = Mix(deep, pale, 0.35f + 0.45f * light + 0.35f * Smoothstep(0.55f, 1.0f, r));
        // Faint facets give it a cut look.
        float facet = std::fabs(std::sin(u * 5.1f + v * 2.3f) * std::sin(v * 4.4f - u * 1.7f));
        col = Mix(col, kWhite, Smoothstep(0.90f, 0.99f, facet) * 0.25f);
        col = Mix(col, Color::Hex(0x2C6E9A), Smoothstep(0.90f, 1.0f, r) * 0.45f);
        for (const Crack& k : cracks) {
            float d = SdSegment(u, v, k.ax, k.ay, k.bx, k.by);
            // The same crack moved by 0.018 to the lower left. It is painted first and wider, so a
            // dark edge remains beside the white line.
            float shade = SdSegment(u + 0.018f, v + 0.018f, k.ax, k.ay, k.bx, k.by);
            col = Mix(col, Color::Hex(0x1D5678), Coverage(shade - k.width * 0.8f, f.pixel) * 0.5f);
            col = Mix(col, kWhite, Coverage(d - k.width * 0.5f, f.pixel) * 0.95f);
        }
        // Follows the cracks, so that the shine lies on the surface above them.
        col = Mix(col, kWhite, Highlight(u, v, 1.0f));
        // Keeps the ice slightly see-through, even where it is fully covered.
        return WithAlpha(col, cov * 0.94f);
    });
}

}  // namespace qv::art
