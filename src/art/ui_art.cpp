/*
 * Paints board and interface pictures pixel by pixel: each function works out its sizes from the
 * canvas and hands Paint a function that returns the colour at a point. Shapes are distances that
 * are negative inside, which Coverage turns into a soft-edged alpha. Round pictures divide by half
 * the width, so 0 is the centre and 1 the edge; bars and panels stay in pixels. Later layers go
 * over earlier ones, and y grows upward.
 */
#include "art/ui_art.h"

#include <algorithm>

#include "art/shape_math.h"

namespace qv::art {

namespace {
constexpr Color kWhite{1, 1, 1, 1};

// Centre-origin coordinates in pixels.
struct Centered {
    float cx, cy;
    explicit Centered(const Canvas& c) : cx(c.Width() * 0.5f), cy(c.Height() * 0.5f) {}
};
}  // namespace

void PaintAimDot(Canvas& c) {
    Centered k(c);
    float r = c.Width() * 0.5f;
    c.Paint([&](float px, float py) {
        float d = Length(px - k.cx, py - k.cy) / r;
        float core = Coverage(d - 0.48f, 1.0f / r);
        // The glow reaches zero exactly at d = 1, so the canvas edge cuts nothing off.
        float glow = 0.45f * (1.0f - Smoothstep(0.3f, 1.0f, d));
        return Over(WithAlpha(kWhite, core), Color{0.85f, 0.95f, 1.0f, glow});
    });
}

void PaintPopRing(Canvas& c, Color tint) {
    Centered k(c);
    float r = c.Width() * 0.5f;
    float px1 = 1.0f / r;
    c.Paint([&](float px, float py) {
        float x = (px - k.cx) / r, y = (py - k.cy) / r;
        float d = Length(x, y);
        // The band runs from 0.65 to 0.79 of the radius, and the halo around it dies out by 0.97.
        float ring = Coverage(std::fabs(d - 0.72f) - 0.07f, px1);
        float halo = 0.35f * (1.0f - Smoothstep(0.0f, 0.25f, std::fabs(d - 0.72f)));
        float sparkle = 0;
        for (int i = 0; i < 6; ++i) {
            float a = static_cast<float>(i) * Mathf::PI / 3.0f + 0.3f;
            // Sparkles sit at 0.9 with radius 0.07, so they end at 0.97, inside the canvas.
            float sx = 0.9f * std::cos(a) - x, sy = 0.9f * std::sin(a) - y;
            sparkle = std::max(sparkle, Coverage(Length(sx, sy) - 0.07f, px1));
        }
        // A faint flash fills the middle for the first moment of the burst.
        float flash = 0.3f * (1.0f - Smoothstep(0.0f, 0.6f, d));
        // The strongest part wins instead of a sum, so overlaps do not burn out and alpha stays
        // within 1.
        float a = std::max({ring * 0.9f, halo, sparkle, flash});
        return Color{tint.r, tint.g, tint.b, a * tint.a};
    });
}

void PaintSelector(Canvas& c) {
    Centered k(c);
    float r = c.Width() * 0.5f;
    float px1 = 1.0f / r;
    c.Paint([&](float px, float py) {
        float x = (px - k.cx) / r, y = (py - k.cy) / r;
        float d = Length(x, y);
        float ring = Coverage(std::fabs(d - 0.84f) - 0.05f, px1);
        float glow = 0.40f * (1.0f - Smoothstep(0.0f, 0.16f, std::fabs(d - 0.84f)));
        // Four bright notches mark the cell like a sight.
        float notch = 0;
        for (int i = 0; i < 4; ++i) {
            float a = static_cast<float>(i) * 0.5f * Mathf::PI + 0.25f * Mathf::PI;
            float nx = std::cos(a), ny = std::sin(a);
            // Each notch covers 0.555 to 0.785 of the radius, ending just short of the ring, which
            // starts at 0.79.
            notch = std::max(
                notch,
                Coverage(SdSegment(x, y, nx * 0.60f, ny * 0.60f, nx * 0.74f, ny * 0.74f) - 0.045f, px1));
        }
        float fill = 0.10f * Coverage(d - 0.80f, px1);
        // Stacked from the back: faint fill, bluish glow, then ring and notches in one white
        // layer.
        Color col{1, 1, 1, fill};
        col = Over(Color{0.75f, 0.92f, 1.0f, glow}, col);
        col = Over(WithAlpha(kWhite, std::max(ring, notch)), col);
        return col;
    });
}

void PaintCell(Canvas& c) {
    Centered k(c);
    float r = c.Width() * 0.5f;
    c.Paint([&](float px, float py) {
        float d = Length(px - k.cx, py - k.cy) / r;
        float edge = Coverage(std::fabs(d - 0.90f) - 0.025f, 1.0f / r);
        float fill = Coverage(d - 0.90f, 1.0f / r);
        // Fill and rim add up where they overlap, to at most 0.07 + 0.22 = 0.29, so the cell stays
        // faint.
        return Color{1, 1, 1, fill * 0.07f + edge * 0.22f};
    });
}

// The picture is one-sided: the bright line and the fade lie toward large x, so a wall on the
// other side needs it mirrored.
void PaintWall(Canvas& c) {
    float w = static_cast<float>(c.Width());
    c.Paint([&](float px, float py) {
        float t = px / w;  // 0 outer edge .. 1 inner edge
        Color base = Mix(Color::Hex(0x0E1630), Color::Hex(0x33456E), Smoothstep(0.0f, 0.9f, t));
        // Noise moves 7.5 times faster across than along, which stretches it into upright streaks.
        // A value of 0.5 leaves the base colour unchanged, since 0.92 + 0.08 = 1.
        float grain = Fbm(px * 0.15f, py * 0.02f, 5u, 3);
        base = Scale(base, 0.92f + 0.16f * grain);
        float line = 1.0f - Smoothstep(0.0f, 0.10f, std::fabs(t - 0.86f));
        base = Mix(base, Color::Hex(0xBFE4FF), line * 0.75f);
        float inner = Smoothstep(0.93f, 1.0f, t);
        return WithAlpha(base, 0.92f * (1.0f - inner * 0.6f));
    });
}

void PaintCeiling(Canvas& c) {
    float h = static_cast<float>(c.Height());
    c.Paint([&](float px, float py) {
        float t = 1.0f - py / h;  // 0 top .. 1 bottom edge facing the bubbles
        Color base = Mix(Color::Hex(0x0E1630), Color::Hex(0x3A4F7D), Smoothstep(0.0f, 0.85f, t));
        float line = 1.0f - Smoothstep(0.0f, 0.08f, std::fabs(t - 0.84f));
        base = Mix(base, Color::Hex(0xC8EAFF), line * 0.8f);
        // A row of small studs along the beam.
        float step = h * 1.4f;
        // Repeats a stud every 1.4 heights, centred in its step: at h = 100 they sit at x = 70,
        // 210 and so on. A width that is no multiple of the step cuts the pattern off midway.
        float sx = std::fmod(px, step) - step * 0.5f;
        float sy = py - h * 0.55f;
        float stud = Coverage(Length(sx, sy) - h * 0.14f, 1.0f);
        float studLight = Mathf::Clamp01(0.5f - (sx + sy) / (h * 0.3f));
        base = Mix(base, Mix(Color::Hex(0x54678F), Color::Hex(0xE6F2FF), studLight), stud);
        float bottom = Smoothstep(0.94f, 1.0f, t);
        return WithAlpha(base, 0.95f * (1.0f - bottom * 0.7f));
    });
}

void PaintPanel(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    float pad = w * 0.06f;
    float hx = w * 0.5f - pad, hy = h * 0.5f - pad, rad = w * 0.12f;
    c.Paint([&](float px, float py) {
        float x = px - w * 0.5f, y = py - h * 0.5f;
        // Adding to y moves the shape down, so the shadow shows below the panel.
        float shadowD = SdRoundBox(x, y + pad * 0.35f, hx, hy, rad);
        Color col{0.03f, 0.04f, 0.10f, 0.35f * (1.0f - Smoothstep(-pad * 0.3f, pad * 0.8f, shadowD))};
        float d = SdRoundBox(x, y, hx, hy, rad);
        float body = Coverage(d, 1.0f);
        if (body > 0.0f) {
            float t = Mathf::Clamp01(0.5f + y / (2.0f * hy));
            Color fill = Mix(Color::Hex(0xDCE6F7), Color::Hex(0xFFFFFF), t);
            // Shrinking the shape by 2.2% of the width leaves a rim of the edge colour, 5.6 pixels
            // at a width of 256.
            float border = Coverage(d + w * 0.022f, 1.0f);
            Color edge = Color::Hex(0x6F84B6);
            Color face = Mix(edge, fill, border);
            // A thin inner light just inside the top edge.
            float lip =
                (1.0f - Smoothstep(0.0f, w * 0.02f, std::fabs(-d - w * 0.035f))) * Smoothstep(0.2f, 0.9f, t);
            face = Mix(face, kWhite, lip * 0.8f);
            col = Over(WithAlpha(face, body), col);
        }
        return col;
    });
}

void PaintButton(Canvas& c, Color top, Color bottom) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    float pad = h * 0.08f;
    // The extra half pad leaves room below the face for lip and shadow. At h = 100 the face spans
    // 12 to 88, the lip reaches down to 6.4 and the shadow's shape to 2.4.
    float hx = w * 0.5f - pad, hy = h * 0.5f - pad * 1.5f;
    // A radius equal to the half height gives fully round ends; this counts on hx being no smaller
    // than hy.
    float rad = hy;
    Color lipColor = Scale(bottom, 0.62f);
    Color outline = Scale(bottom, 0.45f);
    c.Paint([&](float px, float py) {
        float x = px - w * 0.5f, y = py - h * 0.5f;
        float shadow = SdRoundBox(x, y + pad * 1.2f, hx, hy, rad);
        Color col{0.02f, 0.03f, 0.08f, 0.35f * (1.0f - Smoothstep(-pad, pad * 0.9f, shadow))};
        // The darker lip under the face makes the button stand up.
        float lip = SdRoundBox(x, y + pad * 0.7f, hx, hy, rad);
        col = Over(WithAlpha(lipColor, Coverage(lip, 1.0f)), col);
        float d = SdRoundBox(x, y, hx, hy, rad);
        float body = Coverage(d, 1.0f);
        if (body > 0.0f) {
            float t = Mathf::Clamp01(0.5f + y / (2.0f * hy));
            Color face = Mix(bottom, top, t);
            face = Mix(outline, face, Coverage(d + h * 0.035f, 1.0f));
            // Gloss band over the upper half.
            float gloss = SdRoundBox(x, y - hy * 0.45f, hx - h * 0.09f, hy * 0.40f, hy * 0.40f);
            face = Mix(face, kWhite, Coverage(gloss, 1.5f) * (0.18f + 0.22f * t));
            col = Over(WithAlpha(face, body), col);
        }
        return col;
    });
}

void PaintFallback(Canvas& c) {
    Centered k(c);
    float r = c.Width() * 0.5f;
    c.Paint([&](float px, float py) {
        float x = (px - k.cx) / r, y = (py - k.cy) / r;
        float d = Length(x, y);
        float ring = Coverage(std::fabs(d - 0.82f) - 0.09f, 1.0f / r);
        // The arms reach about 0.71 from the centre including their thickness, so the cross stays
        // clear of the ring, which starts at 0.73.
        float cross = std::min(SdSegment(x, y, -0.45f, -0.45f, 0.45f, 0.45f),
                               SdSegment(x, y, -0.45f, 0.45f, 0.45f, -0.45f));
        float x1 = Coverage(cross - 0.07f, 1.0f / r);
        Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
        Color inside{0.25f, 0.0f, 0.25f, 0.55f * Coverage(d - 0.82f, 1.0f / r)};
        return Over(WithAlpha(magenta, std::max(ring, x1)), inside);
    });
}

}  // namespace qv::art
