#include "art/background_art.h"

#include <array>

#include "art/shape_math.h"

namespace qv::art {

namespace {

struct Theme {
    Color top, middle, bottom;
    Color glow;
    Color hills;
    std::uint32_t seed;
};

const std::array<Theme, kBackgroundThemes>& Themes() {
    static const std::array<Theme, kBackgroundThemes> themes = {{
        // Deep sea
        {Color::Hex(0x0F2350), Color::Hex(0x1D5A8A), Color::Hex(0x37A3B8), Color::Hex(0x9FE3FF),
         Color::Hex(0x0B2D4A), 3u},
        // Twilight
        {Color::Hex(0x22143D), Color::Hex(0x573773), Color::Hex(0xB5647F), Color::Hex(0xFFC3D9),
         Color::Hex(0x2A1636), 5u},
        // Evening forest
        {Color::Hex(0x0C2C33), Color::Hex(0x1B6158), Color::Hex(0x6FAE7A), Color::Hex(0xD8FFC8),
         Color::Hex(0x0A2A24), 8u},
        // Sunset
        {Color::Hex(0x2B1645), Color::Hex(0xA2406A), Color::Hex(0xF19A5C), Color::Hex(0xFFE2A8),
         Color::Hex(0x3A1834), 13u},
        // Sugar: lavender over mint
        {Color::Hex(0x2C1E4A), Color::Hex(0x7A4FA0), Color::Hex(0x6FC9C0), Color::Hex(0xFFE0F4),
         Color::Hex(0x3B2A5C), 21u},
        // Snowfields: a cold sky over hills of snow in shade (light enough to read as snow, dark
        // enough for white labels and ice bubbles)
        {Color::Hex(0x14264A), Color::Hex(0x3D6A96), Color::Hex(0x86A9C8), Color::Hex(0xFFFFFF),
         Color::Hex(0x5F82A6), 34u},
        // Night: deep blue, a faint violet glow
        {Color::Hex(0x04061A), Color::Hex(0x111943), Color::Hex(0x2C2866), Color::Hex(0x8FA8FF),
         Color::Hex(0x070A1E), 55u},
    }};
    return themes;
}

struct Bokeh {
    float x, y, r, a;
};

std::array<Bokeh, 14> BokehFor(std::uint32_t seed) {
    std::array<Bokeh, 14> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto k = static_cast<int>(i);
        out[i] = {Hash2(k, 1, seed), 0.25f + 0.75f * Hash2(k, 2, seed), 0.03f + 0.10f * Hash2(k, 3, seed),
                  0.035f + 0.06f * Hash2(k, 4, seed)};
    }
    return out;
}

// Height of a hill line at x (0..1 across), as a share of the picture height.
float HillLine(float x, float base, float amp, float phase) {
    return base + amp * (0.55f * std::sin(x * 5.3f + phase) + 0.30f * std::sin(x * 11.7f + phase * 1.9f) +
                         0.15f * std::sin(x * 23.1f + phase * 0.7f));
}

}  // namespace

void PaintBackground(Canvas& c, int theme) {
    const Theme& t = Themes()[static_cast<std::size_t>(((theme % kBackgroundThemes) + kBackgroundThemes) %
                                                       kBackgroundThemes)];
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    auto bokeh = BokehFor(t.seed);
    float phase = static_cast<float>(t.seed);
    c.Paint([&](float px, float py) {
        float x = px / w, y = py / h;  // y = 1 at the top
        float s = Smoothstep(0.0f, 1.0f, y);
        Color col = s > 0.5f ? Mix(t.middle, t.top, (s - 0.5f) * 2.0f) : Mix(t.bottom, t.middle, s * 2.0f);
        // A broad glow high up, as if light comes from above the board.
        float glow = 1.0f - Smoothstep(0.0f, 0.75f, Length((x - 0.62f) * 1.2f, (y - 0.88f) * 0.9f));
        col = Mix(col, t.glow, glow * glow * 0.28f);
        // Slow cloudy variation keeps the gradient from looking flat.
        col = Scale(col, 0.94f + 0.12f * Fbm(x * 3.0f, y * 5.0f, t.seed, 4));
        float aspect = w / h;
        for (const Bokeh& b : bokeh) {
            float d = Length((x - b.x) * aspect, y - b.y) / b.r;
            float disc = (1.0f - Smoothstep(0.80f, 1.0f, d)) * (0.6f + 0.4f * Smoothstep(0.3f, 1.0f, d));
            col = Mix(col, t.glow, disc * b.a);
        }
        float far = HillLine(x, 0.20f, 0.045f, phase);
        float near = HillLine(x + 0.37f, 0.11f, 0.035f, phase * 2.3f);
        float px1 = 1.0f / h;
        col = Mix(col, Mix(t.hills, t.bottom, 0.55f), Coverage(y - far, px1 * 1.5f) * 0.45f);
        col = Mix(col, t.hills, Coverage(y - near, px1 * 1.5f) * 0.55f);
        // Tiny sparkles in the upper sky.
        float sparkle = Hash2(static_cast<int>(px), static_cast<int>(py), t.seed + 99u);
        if (sparkle > 0.9985f && y > 0.45f) col = Mix(col, Color::White(), 0.45f);
        // Darker corners draw the eye to the middle of the board.
        float vignette = Smoothstep(0.45f, 0.95f, Length((x - 0.5f) * 1.3f, (y - 0.55f)));
        col = Scale(col, 1.0f - vignette * 0.25f);
        return WithAlpha(col, 1.0f);
    });
}

}  // namespace qv::art
