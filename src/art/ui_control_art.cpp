/*
 * Paints the slider and toggle pictures; PaintControlSprite gives each name its canvas size and
 * painter. The painters measure distances in pixels but derive their sizes from the canvas, so
 * paired pictures line up: the fill fits the groove and the tick fits the box. Colours are built
 * from the back forward, with y growing upward, and pixels outside a shape stay clear or carry
 * soft shadow.
 */
#include "art/ui_control_art.h"

#include <cmath>

#include "art/shape_math.h"

namespace qv::art {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
// The painters set its strength through WithAlpha or Mix; the alpha of 1 here is not what shows.
constexpr Color kShadow{0.02f, 0.03f, 0.08f, 1.0f};

struct Frame {
    float w, h;
    explicit Frame(const Canvas& c) : w(static_cast<float>(c.Width())), h(static_cast<float>(c.Height())) {}
};

}  // namespace

void PaintSliderTrack(Canvas& c) {
    const Frame f(c);
    // Pad plus radius is half the height: 3.2 + 16.8 = 20 pixels on the 40-pixel bar. That is
    // where the straight part begins, and kSliderBarBorder has to match it for slicing.
    const float pad = f.h * 0.08f;
    const float hx = f.w * 0.5f - pad, hy = f.h * 0.5f - pad, rad = hy;
    c.Paint([&](float px, float py) {
        const float x = px - f.w * 0.5f, y = py - f.h * 0.5f;
        const float d = SdRoundBox(x, y, hx, hy, rad);
        const float body = Coverage(d, 1.0f);
        if (body <= 0.0f) return Color::Clear();
        // A groove: darker at the top where the rim casts its shadow inward.
        const float t = Mathf::Clamp01(0.5f + y / (2.0f * hy));
        Color face = Mix(Color::Hex(0x39466E), Color::Hex(0x1E2643), t);
        face = Mix(Color::Hex(0x6F84B6), face, Coverage(d + f.h * 0.06f, 1.0f));
        // Strongest 12% of the height below the top edge, and gone 18% of the height away from
        // there.
        const float inner = 1.0f - Smoothstep(0.0f, f.h * 0.18f, std::fabs(y - hy + f.h * 0.12f));
        face = Mix(face, kShadow, inner * 0.35f);
        return WithAlpha(face, body);
    });
}

void PaintSliderFill(Canvas& c, Color top, Color bottom) {
    const Frame f(c);
    // 0.14 is the groove's 0.08 pad plus its 0.06 rim, so the fill ends where the rim begins;
    // change them together.
    const float pad = f.h * 0.14f;
    const float hx = f.w * 0.5f - pad, hy = f.h * 0.5f - pad, rad = hy;
    c.Paint([&](float px, float py) {
        const float x = px - f.w * 0.5f, y = py - f.h * 0.5f;
        const float d = SdRoundBox(x, y, hx, hy, rad);
        const float body = Coverage(d, 1.0f);
        if (body <= 0.0f) return Color::Clear();
        const float t = Mathf::Clamp01(0.5f + y / (2.0f * hy));
        Color face = Mix(bottom, top, t);
        // The same gloss band as the buttons.
        const float gloss = SdRoundBox(x, y - hy * 0.40f, hx - f.h * 0.12f, hy * 0.32f, hy * 0.32f);
        face = Mix(face, kWhite, Coverage(gloss, 1.5f) * 0.35f);
        return WithAlpha(face, body);
    });
}

void PaintSliderKnob(Canvas& c) {
    const Frame f(c);
    // Both axes use the half width as the centre, so the canvas has to be square.
    const float r = f.w * 0.5f;
    const float body = r * 0.84f;
    c.Paint([&](float px, float py) {
        const float x = px - r, y = py - r;
        const float shadowD = SdCircle(x, y + r * 0.08f, body);
        Color col = WithAlpha(kShadow, 0.35f * (1.0f - Smoothstep(-r * 0.05f, r * 0.14f, shadowD)));
        const float d = SdCircle(x, y, body);
        const float cover = Coverage(d, 1.0f);
        if (cover > 0.0f) {
            const float t = Mathf::Clamp01(0.5f + y / (2.0f * body));
            Color face = Mix(Color::Hex(0xC9D6F0), kWhite, t);
            face = Mix(Color::Hex(0x6F84B6), face, Coverage(d + r * 0.07f, 1.0f));
            const float shine = SdEllipse(x + body * 0.22f, y - body * 0.38f, body * 0.42f, body * 0.24f);
            face = Mix(face, kWhite, Coverage(shine, 2.0f) * 0.8f);
            col = Over(WithAlpha(face, cover), col);
        }
        return col;
    });
}

void PaintToggleBox(Canvas& c) {
    const Frame f(c);
    const float pad = f.w * 0.08f;
    // At 96 pixels the box runs from 7.68 to 88.32 with corners of 19.2; the pad leaves room for
    // the shadow.
    const float hx = f.w * 0.5f - pad, hy = f.h * 0.5f - pad, rad = f.w * 0.2f;
    c.Paint([&](float px, float py) {
        const float x = px - f.w * 0.5f, y = py - f.h * 0.5f;
        const float shadowD = SdRoundBox(x, y + pad * 0.4f, hx, hy, rad);
        Color col = WithAlpha(kShadow, 0.35f * (1.0f - Smoothstep(-pad * 0.3f, pad * 0.9f, shadowD)));
        const float d = SdRoundBox(x, y, hx, hy, rad);
        const float cover = Coverage(d, 1.0f);
        if (cover > 0.0f) {
            const float t = Mathf::Clamp01(0.5f + y / (2.0f * hy));
            Color face = Mix(Color::Hex(0xDCE6F7), kWhite, t);
            face = Mix(Color::Hex(0x6F84B6), face, Coverage(d + f.w * 0.05f, 1.0f));
            col = Over(WithAlpha(face, cover), col);
        }
        return col;
    });
}

void PaintToggleCheck(Canvas& c) {
    const Frame f(c);
    const float s = f.w;
    // Two strokes of a tick, from the lower left up to the upper right.
    const float ax = 0.24f * s, ay = 0.50f * s, bx = 0.42f * s, by = 0.30f * s, cx = 0.78f * s,
                cy = 0.74f * s;
    const float width = 0.075f * s;
    c.Paint([&](float px, float py) {
        // The nearer stroke counts, which merges both without an outline at the joint; subtracting
        // the width gives round ends.
        const float d =
            std::min(SdSegment(px, py, ax, ay, bx, by), SdSegment(px, py, bx, by, cx, cy)) - width;
        // The outline is 3% wider all round and decides the picture's extent; the green face is
        // the narrower shape on top.
        const float outline = Coverage(d - s * 0.03f, 1.0f);
        if (outline <= 0.0f) return Color::Clear();
        const float t = Mathf::Clamp01(py / s);
        Color face = Mix(Color::Hex(0x3C9A22), Color::Hex(0x8BE05A), t);
        face = Mix(Scale(Color::Hex(0x3C9A22), 0.45f), face, Coverage(d, 1.0f));
        return WithAlpha(face, outline);
    });
}

// At 128 pixels per unit the bars are 2 by 0.3125 units, the knob 0.625 and the toggle pictures
// 0.75 across.
SpritePtr PaintControlSprite(const std::string& name) {
    if (name == "slider_track") {
        Canvas c(256, 40);
        PaintSliderTrack(c);
        return c.ToSprite(name, 128.0f);
    }
    if (name == "slider_fill") {
        Canvas c(256, 40);
        PaintSliderFill(c, Color::Hex(0xFFE07A), Color::Hex(0xF29A1E));
        return c.ToSprite(name, 128.0f);
    }
    if (name == "slider_knob") {
        Canvas c(80, 80);
        PaintSliderKnob(c);
        return c.ToSprite(name, 128.0f);
    }
    if (name == "toggle_box" || name == "toggle_check") {
        Canvas c(96, 96);
        // Box and tick share one canvas size, so laying one over the other at the same centre
        // fits.
        if (name == "toggle_box") PaintToggleBox(c);
        if (name == "toggle_check") PaintToggleCheck(c);
        return c.ToSprite(name, 128.0f);
    }
    return nullptr;
}

}  // namespace qv::art
