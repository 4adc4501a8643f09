/*
 * Paints the booster balls, the owls and the charge gauge as layers on a canvas.
 * PaintBoosterSprite checks the name against the list, chooses the canvas size, lays the shadow
 * where one is wanted and calls the painter for that name. A typical painter starts with
 * PaintGlossyBall and then adds marks through PaintMark, which takes a signed distance function in
 * coordinates where the ball radius is 1. Layers painted later cover earlier ones, so the order of
 * calls within a painter decides what stays visible.
 */
#include "art/booster_art.h"

#include <algorithm>
#include <cmath>

#include "art/bubble_art.h"
#include "art/canvas.h"
#include "art/palette.h"
#include "art/shape_math.h"

namespace qv::art {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.05f, 0.06f, 0.12f, 1.0f};

// pixel is the size of one canvas pixel in ball radii, which keeps edges equally soft at any
// canvas size.
struct Frame {
    float cx, cy, radius, pixel;
};

Frame FrameOf(const Canvas& c) {
    const float w = static_cast<float>(c.Width());
    return {w * 0.5f, static_cast<float>(c.Height()) * 0.5f, w * kBallRadius, 1.0f / (w * kBallRadius)};
}

// A white mark with a dark rim over the ball, as the colour-blind symbols are drawn.
template <class Shape>
void PaintMark(Canvas& c, Shape shape, Color fillColor = kWhite) {
    const Frame f = FrameOf(c);
    c.Paint([&](float px, float py) {
        const float u = (px - f.cx) / f.radius, v = (py - f.cy) / f.radius;
        const float d = shape(u, v);
        const float fill = Coverage(d, f.pixel);
        // The larger shape minus the fill leaves a rim 0.06 wide, so the two values add up to the
        // coverage of the larger shape.
        const float outline = Coverage(d - 0.06f, f.pixel) - fill;
        if (fill <= 0.0f && outline <= 0.0f) return Color::Clear();
        // The fill's share of the total picks the colour. On the border, with fill and outline
        // both 0.5, it lies halfway between ink and fill colour, and the alpha is 0.475 + 0.25 =
        // 0.725. The small floor guards the division where both shares are close to zero.
        const Color col = Mix(kInk, fillColor, fill / std::max(1e-4f, fill + outline));
        return WithAlpha(col, fill * 0.95f + outline * 0.5f);
    });
}

// Colour painted over the ball only where fn gives coverage, keeping its shading underneath.
template <class Tint>
void PaintTint(Canvas& c, Tint tint) {
    const Frame f = FrameOf(c);
    c.Paint([&](float px, float py) {
        const float u = (px - f.cx) / f.radius, v = (py - f.cy) / f.radius;
        // Stops at 0.97, just short of the ball's edge, so that the tint leaves the outermost rim
        // alone.
        const float inside = Coverage(SdCircle(u, v, 0.97f), f.pixel);
        if (inside <= 0.0f) return Color::Clear();
        Color t = tint(u, v);
        // The alpha given by the tint function sets how much of the shaded ball shows through.
        return WithAlpha(t, t.a * inside);
    });
}

// The bubbles' soft highlight and glint, for balls whose colours were tinted over the shading.
void PaintGloss(Canvas& c) {
    const Frame f = FrameOf(c);
    c.Paint([&](float px, float py) {
        const float u = (px - f.cx) / f.radius, v = (py - f.cy) / f.radius;
        // Centre, tilt and sizes repeat those of Highlight in the bubble painter, so the new gloss
        // falls on the spot of the one that the tint has dulled. Change both together.
        float hx = u + 0.36f, hy = v - 0.43f;
        Rotate(hx, hy, -38.0f);
        const float soft = 1.0f - Smoothstep(0.30f, 1.0f, Length(hx / 0.36f, hy / 0.20f));
        const float glint = 1.0f - Smoothstep(0.045f, 0.085f, Length(u + 0.27f, v - 0.33f));
        // No mask for the ball is needed: the oval's centre lies 0.56 from the middle and its
        // longest half axis is 0.36, which stays within 0.92.
        const float a = Mathf::Clamp01(std::pow(soft, 1.5f) * 0.6f + glint * 0.9f);
        return a > 0.0f ? WithAlpha(kWhite, a) : Color::Clear();
    });
}

float Arrow(float u, float v, float length) {
    const float shaft = SdRoundBox(u, v, length - 0.16f, 0.07f, 0.03f);
    const float headL = SdPolygon((v), -(u + length - 0.12f), 3, 0.2f);
    const float headR = SdPolygon(-(v), (u - length + 0.12f), 3, 0.2f);
    return std::min(shaft, std::min(headL, headR));
}

Color Rainbow(float t) {
    // Keeps the fraction, so the colours repeat with period 1 and negative values work too.
    t = t - std::floor(t);
    const int n = 6;
    const float s = t * n;
    // The remainder catches a t that rounds up to exactly 1 and would otherwise index past the
    // last band.
    const int i = static_cast<int>(s) % n;
    const int j = (i + 1) % n;
    static const Color kBands[n] = {Color::Hex(0xE8413C), Color::Hex(0xF39C1F), Color::Hex(0xF5E13B),
                                    Color::Hex(0x4CC257), Color::Hex(0x3A8EE6), Color::Hex(0x9A5BD8)};
    // The last band blends back into the first, so the circle closes. For example, t = 0.25 gives
    // s = 1.5, halfway between orange and yellow.
    return Mix(kBands[i], kBands[j], s - std::floor(s));
}

void PaintArmageddon(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0x7A1020));
    PaintMark(
        c, [](float u, float v) { return SdStar5(u, v + 0.03f, 0.55f, 0.42f); }, Color::Hex(0xFFD23F));
    // Comes second so that the disc and its own dark rim lie on top of the star.
    PaintMark(
        c, [](float u, float v) { return SdCircle(u, v + 0.02f, 0.14f); }, Color::Hex(0xFF6A2A));
}

// A golden ring and an eye; the middle stays clear so the bubble it stands for shows through.
void PaintEye(Canvas& c) {
    const Frame f = FrameOf(c);
    c.Paint([&](float px, float py) {
        const float u = (px - f.cx) / f.radius, v = (py - f.cy) / f.radius;
        // The band runs from 0.81 to 0.99 of the radius. No ball is painted here, so the area
        // between this ring and the eye stays transparent.
        const float ring = Coverage(std::fabs(SdCircle(u, v, 0.9f)) - 0.09f, f.pixel);
        if (ring <= 0.0f) return Color::Clear();
        // Brightens towards the upper left, where v - u is largest: about 0.94 at (-0.64, 0.64) on
        // the ring and about 0.06 on the opposite side.
        const float shine = Mathf::Clamp01(0.5f + 0.5f * (v - u) * 0.7f);
        return WithAlpha(Mix(Color::Hex(0xB07A12), Color::Hex(0xFFE27A), shine), ring);
    });
    // White, iris and pupil have to follow in this order. With its rim the iris reaches 0.21,
    // which just fits into the white's half height of 0.22.
    PaintMark(c, [](float u, float v) { return SdEllipse(u, v, 0.42f, 0.22f); });
    PaintMark(
        c, [](float u, float v) { return SdCircle(u, v, 0.15f); }, Color::Hex(0x2B6CD6));
    PaintMark(
        c, [](float u, float v) { return SdCircle(u, v, 0.06f); }, kInk);
}

void PaintFireball(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0xE0501C));
    PaintMark(
        c,
        [](float u, float v) {
            // A flame: a round base narrowing to a point above.
            const float base = SdCircle(u, v + 0.18f, 0.26f);
            const float tip = SdPolygon(u, v - 0.12f, 3, 0.36f);
            // Joining both distances before painting gives the flame one common outline.
            return std::min(base, tip);
        },
        Color::Hex(0xFFE04A));
}

void PaintLineburst(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0x2466C8));
    PaintMark(c, [](float u, float v) { return Arrow(u, v, 0.6f); });
}

void PaintMulticolor(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0xDADADA));
    PaintTint(c, [](float u, float v) {
        // Maps the angle to 0..1, with green on the right at 0.5. Both ends meet on the left,
        // where Rainbow gives red for 0 and for 1, so no seam shows.
        const float a = std::atan2(v, u) / (2.0f * Mathf::PI) + 0.5f;
        return WithAlpha(Rainbow(a), 0.62f);
    });
    // Has to follow the tint, which also covers the highlight painted with the ball.
    PaintGloss(c);
}

void PaintBlast(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0x2A2E3A));
    // The fuse and its spark at the upper right.
    PaintMark(
        c, [](float u, float v) { return SdSegment(u, v, 0.2f, 0.35f, 0.45f, 0.62f) - 0.06f; },
        Color::Hex(0xC8A46A));
    PaintMark(
        c, [](float u, float v) { return SdStar5(u - 0.5f, v - 0.66f, 0.24f, 0.45f); }, Color::Hex(0xFFD23F));
}

void PaintRainbowBall(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0xF2F2F2));
    // Colour by distance from the middle gives rings instead of sectors. The scale 1.05 brings the
    // cycle back to red near r = 0.95, just inside the tinted area.
    PaintTint(c, [](float u, float v) { return WithAlpha(Rainbow(Length(u, v) * 1.05f), 0.7f); });
    PaintGloss(c);
}

void PaintStraightBlast(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0x009E73));
    // Passing v as the first argument stands the arrow upright, since Arrow lies along its first
    // axis.
    PaintMark(c, [](float u, float v) { return Arrow(v, -u, 0.62f); });
}

void PaintThrowing(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0xCC79A7));
    PaintMark(c, [](float u, float v) {
        // Turns the lambda's own copies of u and v, so the arrow tilts while the ball stays as it
        // is.
        Rotate(u, v, -60.0f);
        return Arrow(u, v, 0.6f);
    });
}

void PaintHeavy(Canvas& c) {
    PaintGlossyBall(c, Color::Hex(0x6E7684));
    // A band from 0.44 to 0.56 of the radius, which the six rivets are centred on.
    PaintMark(
        c, [](float u, float v) { return std::fabs(SdCircle(u, v, 0.5f)) - 0.06f; }, Color::Hex(0xC9D0DA));
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees, so six rivets close the circle.
        const float a = static_cast<float>(i) * Mathf::PI / 3.0f;
        const float ru = 0.5f * std::cos(a), rv = 0.5f * std::sin(a);
        PaintMark(
            c, [ru, rv](float u, float v) { return SdCircle(u - ru, v - rv, 0.08f); }, Color::Hex(0xE9EEF4));
    }
}

// A round owl: body, ear tufts, big eyes and an orange beak; the brown owl and the snowy owl.
void PaintOwl(Canvas& c, Color body = Color::Hex(0x8A5A32), Color belly = Color::Hex(0xD9B58A)) {
    const Frame f = FrameOf(c);
    c.Paint([&](float px, float py) {
        const float u = (px - f.cx) / f.radius, v = (py - f.cy) / f.radius;
        const float tufts =
            std::min(SdPolygon(u + 0.5f, v - 0.72f, 3, 0.28f), SdPolygon(u - 0.5f, v - 0.72f, 3, 0.28f));
        // The tufts are joined to the body before the coverage is taken, so they share its colour
        // and light and no edge shows between them. There is no glossy ball underneath; this shape
        // is the whole figure.
        const float shape = std::min(SdEllipse(u, v + 0.05f, 0.82f, 0.9f), tufts);
        const float cov = Coverage(shape, f.pixel);
        if (cov <= 0.0f) return Color::Clear();
        const float b = Coverage(SdEllipse(u, v + 0.45f, 0.48f, 0.45f), f.pixel);
        const float light = Mathf::Clamp01(0.75f + 0.3f * (v - u * 0.5f));
        return WithAlpha(Scale(Mix(body, belly, b), light), cov);
    });
    for (float side : {-1.0f, 1.0f}) {
        // The inner edges of the whites lie 0.04 from the middle and the rim is 0.06 wide, so the
        // rims overlap there without touching the other white.
        PaintMark(c, [side](float u, float v) { return SdCircle(u - side * 0.3f, v - 0.2f, 0.26f); });
        PaintMark(
            c, [side](float u, float v) { return SdCircle(u - side * 0.27f, v - 0.17f, 0.11f); }, kInk);
    }
    // Negating v turns the triangle's point downwards. It comes after the eyes so that their rims
    // do not cut across it.
    PaintMark(
        c, [](float u, float v) { return SdPolygon(u, -(v + 0.08f), 3, 0.13f); }, Color::Hex(0xF39C1F));
}

void PaintGauge(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Paint([&](float px, float py) {
        const float x = px - w * 0.5f, y = py - h * 0.5f;
        // Works in pixels, unlike the ball painters, hence the softness of 1.0 below. The margin
        // of one pixel leaves room for the soft edge. At 24 by 96 the half sizes are 11 and 47 and
        // the corner radius is 10.8, which is nearly a capsule.
        const float d = SdRoundBox(x, y, w * 0.5f - 1.0f, h * 0.5f - 1.0f, w * 0.45f);
        const float cov = Coverage(d, 1.0f);
        if (cov <= 0.0f) return Color::Clear();
        // Runs from light green at the left edge, where x / w is -0.5, to dark green at the right.
        const Color col = Mix(Color::Hex(0x3C9A22), Color::Hex(0xB8F06A), Mathf::Clamp01(0.5f - x / w));
        return WithAlpha(col, cov);
    });
}

}  // namespace

// PaintBoosterSprite accepts exactly these names, so a new picture needs an entry here as well as
// a call there.
const std::vector<std::string>& BoosterSpriteNames() {
    static const std::vector<std::string> names = {
        "booster_armageddon", "booster_eye",      "booster_fireball", "booster_lineburst",
        "booster_multicolor", "booster_blast",    "booster_rainbow",  "booster_straight_blast",
        "booster_heavy",      "booster_throwing", "character_ball",   "character_owl",
        "character_snowy",    "character_gauge",
    };
    return names;
}

SpritePtr PaintBoosterSprite(const std::string& name, int bubblePixels) {
    const auto& names = BoosterSpriteNames();
    // Checked first because the chain of ifs below has no final else: an unknown name would come
    // out as a bare shadow.
    if (std::find(names.begin(), names.end(), name) == names.end()) return nullptr;
    const float ppu = static_cast<float>(bubblePixels);
    if (name == "character_gauge") {
        // The gauge has a fixed size and takes no account of bubblePixels; its ppu value is its
        // own height.
        Canvas c(24, 96);
        PaintGauge(c);
        return c.ToSprite(name, 96.0f);
    }
    Canvas c(bubblePixels, bubblePixels);
    if (name == "character_owl") {
        // The owls return early and so get no round shadow.
        PaintOwl(c);
        return c.ToSprite(name, ppu);
    }
    if (name == "character_snowy") {
        PaintOwl(c, Color::Hex(0xB9C4CF), Color::Hex(0xF4F7FA));
        return c.ToSprite(name, ppu);
    }
    // The eye's middle stays clear for the bubble under it, so it casts no shadow there.
    if (name != "booster_eye") PaintShadow(c);
    if (name == "booster_armageddon") PaintArmageddon(c);
    if (name == "booster_eye") PaintEye(c);
    if (name == "booster_fireball") PaintFireball(c);
    if (name == "booster_lineburst") PaintLineburst(c);
    if (name == "booster_multicolor") PaintMulticolor(c);
    if (name == "booster_blast") PaintBlast(c);
    if (name == "booster_rainbow") PaintRainbowBall(c);
    if (name == "booster_straight_blast") PaintStraightBlast(c);
    // The booster and the character ball share one picture under two names.
    if (name == "booster_heavy" || name == "character_ball") PaintHeavy(c);
    if (name == "booster_throwing") PaintThrowing(c);
    return c.ToSprite(name, ppu);
}

}  // namespace qv::art
