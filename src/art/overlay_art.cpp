/*
 * Paints two overlays pixel by pixel from signed distances: a pair of crossed chains and a
 * five-pointed star. Both painters first map a pixel to a frame centred on the canvas in which the
 * ball radius is 1, so shapes are sized in ball radii and one pixel measures 1 / radius. Distances
 * then become soft-edged coverage, and colours are laid over each other with straight alpha.
 */
#include "art/overlay_art.h"

#include "art/bubble_art.h"
#include "art/shape_math.h"

namespace qv::art {

namespace {

constexpr Color kSteelDark = Color::Hex(0x3A404C);
constexpr Color kSteelMid = Color::Hex(0x9AA3B2);
constexpr Color kSteelLight = Color::Hex(0xF2F5FA);

// One link of a chain in its own frame (x along the chain). Face-on links are rings, edge-on links
// are thick bars. Returns the distance to the metal and the tube's shading in 0..1.
float LinkDistance(float x, float y, bool faceOn, float& shade) {
    if (faceOn) {
        float e = SdEllipse(x, y, 0.17f, 0.105f);
        float thick = 0.036f;
        shade = 1.0f - Mathf::Clamp01(std::fabs(e) / thick);
        // The upper half of the ring catches the light.
        shade = shade * (0.65f + 0.35f * Mathf::Clamp01(0.5f + y * 4.0f));
        return std::fabs(e) - thick;
    }
    float d = SdRoundBox(x, y, 0.16f, 0.036f, 0.036f);
    shade = Mathf::Clamp01(0.55f + y * 9.0f) * 0.9f + 0.1f;
    return d;
}

Color PaintChain(float u, float v, float angle, float pixel, Color under) {
    float x = u, y = v;
    // Turning the point by -angle moves it into the chain's own frame, so the chain itself appears
    // turned by +angle.
    Rotate(x, y, -angle);
    Color col = under;
    constexpr int kLinks = 7;
    constexpr float kStep = 0.27f;
    for (int i = 0; i < kLinks; ++i) {
        // Link centres run from -0.81 to 0.81, with link 3 at 0. Neighbours overlap, and the later
        // link covers the earlier one.
        float lx = x - (static_cast<float>(i) - (kLinks - 1) * 0.5f) * kStep;
        float shade = 0;
        float d = LinkDistance(lx, y, i % 2 == 0, shade);
        float outline = Coverage(d - 0.018f, pixel);
        // Besides saving work, this keeps the division by outline below away from zero.
        if (outline <= 0.0f) continue;
        float metal = Coverage(d, pixel);
        Color steel = shade < 0.5f ? Mix(kSteelDark, kSteelMid, shade * 2.0f)
                                   : Mix(kSteelMid, kSteelLight, (shade - 0.5f) * 2.0f);
        Color c = Mix(Color{0.08f, 0.09f, 0.12f, 1.0f}, steel, metal / outline);
        col = Over(WithAlpha(c, outline), col);
    }
    return col;
}

}  // namespace

void PaintChainOverlay(Canvas& c) {
    float w = static_cast<float>(c.Width());
    float radius = w * kBallRadius;
    float pixel = 1.0f / radius;
    c.Paint([&](float px, float py) {
        float u = (px - w * 0.5f) / radius, v = (py - c.Height() * 0.5f) / radius;
        Color col = PaintChain(u, v, 45.0f, pixel, Color::Clear());
        col = PaintChain(u, v, -45.0f, pixel, col);
        return col;
    });
}

void PaintStarOverlay(Canvas& c) {
    float w = static_cast<float>(c.Width());
    float radius = w * kBallRadius;
    float pixel = 1.0f / radius;
    const Color top = Color::Hex(0xFFF0A0), bottom = Color::Hex(0xF29A00), edge = Color::Hex(0x9A4F00);
    c.Paint([&](float px, float py) {
        float u = (px - w * 0.5f) / radius, v = (py - c.Height() * 0.5f) / radius;
        float d = SdStar5(u, v + 0.04f, 0.74f, 0.48f);
        // The glow is 0.55 deep inside the star and fades to nothing 0.26 outside its edge.
        float glow = 0.55f * (1.0f - Smoothstep(-0.05f, 0.26f, d));
        Color col = {1.0f, 0.93f, 0.55f, glow};
        float outer = Coverage(d, pixel);
        // The same star shrunk by 0.05; the band between the two shows the edge colour.
        float fill = Coverage(d + 0.05f, pixel);
        if (outer > 0.0f) {
            // Ten facets: each point has a lit and a shaded half.
            float a = std::atan2(u, v + 0.04f);
            float sector = Mathf::PI / 5.0f;
            // Adding 4 pi keeps the value positive. Just right of the top point gives 20, a lit
            // facet; just left gives 19, a shaded one.
            int facet = static_cast<int>(std::floor((a + 4.0f * Mathf::PI) / sector));
            bool lit = (facet % 2 == 0);
            Color face = Mix(bottom, top, Mathf::Clamp01(0.5f + v * 0.9f));
            face = lit ? Mix(face, Color::White(), 0.22f) : Scale(face, 0.86f);
            face = Mix(face, Color::White(),
                       (1.0f - Smoothstep(0.0f, 0.16f, Length(u + 0.12f, v - 0.18f))) * 0.6f);
            Color body = Mix(edge, face, fill / std::max(outer, 1e-4f));
            col = Over(WithAlpha(body, outer), col);
        }
        return col;
    });
}

}  // namespace qv::art
