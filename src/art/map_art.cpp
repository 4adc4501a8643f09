#include "art/map_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/shape_math.h"

namespace qv::art {

namespace {

struct SectionTheme {
    Color low, high;   // ground gradient, bottom to top
    Color spot;        // scattered shapes (trees, rocks, shells, flakes ...)
    Color road, edge;  // road surface and its border
    float spotRound;   // 1 = discs, 0 = pointed (trees, crystals)
    std::uint32_t seed;
};

// Bottom section first: meadow, forest, desert, coast, candy land, snow, night sky.
const std::array<SectionTheme, kMapSections>& Themes() {
    static const std::array<SectionTheme, kMapSections> themes = {{
        {Color::Hex(0x5DBB4E), Color::Hex(0x8ED65F), Color::Hex(0x2F8A3A), Color::Hex(0xF4E2B0),
         Color::Hex(0xB08A52), 1.0f, 11u},
        {Color::Hex(0x2E7D4F), Color::Hex(0x4FA66A), Color::Hex(0x174F30), Color::Hex(0xD9C190),
         Color::Hex(0x7A5A32), 0.0f, 23u},
        {Color::Hex(0xE0B262), Color::Hex(0xF2D08A), Color::Hex(0xB98641), Color::Hex(0xFFF1CF),
         Color::Hex(0xA8743A), 1.0f, 37u},
        {Color::Hex(0x3FA7C9), Color::Hex(0x7FD4E0), Color::Hex(0xF2E4B8), Color::Hex(0xFFF6DA),
         Color::Hex(0xC2A16A), 1.0f, 41u},
        {Color::Hex(0xE88BB8), Color::Hex(0xF6B9D6), Color::Hex(0xFFFFFF), Color::Hex(0xFFF0F6),
         Color::Hex(0xC0508A), 1.0f, 53u},
        {Color::Hex(0xB9D8EE), Color::Hex(0xEAF6FF), Color::Hex(0x7FA6C6), Color::Hex(0xFFFFFF),
         Color::Hex(0x7C9BB8), 0.0f, 67u},
        {Color::Hex(0x1B1F4A), Color::Hex(0x3B2C6E), Color::Hex(0xFFE9A8), Color::Hex(0xCFC7FF),
         Color::Hex(0x6A5AB0), 1.0f, 79u},
    }};
    return themes;
}

// Distance (in pixels) from p to the road's polyline, sampled finely from its handles. The road
// climbs steadily, so only the segments within reach in height are measured; beyond `reach` the
// answer is just "far".
struct Road {
    std::vector<Vector2> points;  // pixels, y rising
    float Distance(Vector2 p, float reach) const {
        float best = reach;
        auto below = std::lower_bound(points.begin(), points.end(), p.y - reach,
                                      [](const Vector2& a, float y) { return a.y < y; });
        std::size_t i = below == points.begin() ? 0 : static_cast<std::size_t>(below - points.begin()) - 1;
        for (; i + 1 < points.size() && points[i].y <= p.y + reach; ++i) {
            best = std::min(best,
                            SdSegment(p.x, p.y, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y));
        }
        return best;
    }
};

Road RoadInPixels(float w, float h) {
    const auto& handles = MapRoadHandles();
    Road road;
    // Catmull-Rom through the handles, the ends repeated, as the map's curve follows them.
    auto at = [&](int i) {
        return handles[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(handles.size()) - 1))];
    };
    for (int i = 0; i + 1 < static_cast<int>(handles.size()); ++i) {
        for (int k = 0; k < 8; ++k) {
            float t = static_cast<float>(k) / 8.0f, t2 = t * t, t3 = t2 * t;
            Vector2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
            Vector2 p = (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                         (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                        0.5f;
            road.points.push_back({p.x * w, p.y * h});
        }
    }
    road.points.push_back({handles.back().x * w, handles.back().y * h});
    return road;
}

}  // namespace

const std::vector<Vector2>& MapRoadHandles() {
    // Two full swings across the section: x = 0.5 + 0.26 sin(4 pi y), sampled densely enough that
    // the length along the handles is close to the length of the curve.
    static const std::vector<Vector2> handles = [] {
        std::vector<Vector2> h;
        constexpr int kSteps = 24;
        for (int i = 0; i <= kSteps; ++i) {
            float y = static_cast<float>(i) / kSteps;
            h.push_back({0.5f + kMapRoadSwing * std::sin(y * 4.0f * Mathf::PI), y});
        }
        return h;
    }();
    return handles;
}

void PaintMapSection(Canvas& c, int section) {
    const SectionTheme& t = Themes()[static_cast<std::size_t>(std::clamp(section, 0, kMapSections - 1))];
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const Road road = RoadInPixels(w, h);
    const float roadHalf = w * 0.045f;
    c.Paint([&](float px, float py) {
        float x = px / w, y = py / h;
        Color col = Mix(t.low, t.high, Smoothstep(0.0f, 1.0f, y));
        // Soft patches of light and shade so the ground does not look flat.
        col = Scale(col, 0.9f + 0.2f * Fbm(x * 4.0f, y * 7.0f, t.seed, 4));
        // Scattered shapes on a jittered grid, kept off the road.
        float cell = w * 0.11f;
        int gx = static_cast<int>(std::floor(px / cell)), gy = static_cast<int>(std::floor(py / cell));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                int cx = gx + dx, cy = gy + dy;
                if (Hash2(cx, cy, t.seed + 5u) < 0.45f) continue;
                Vector2 centre{(static_cast<float>(cx) + Hash2(cx, cy, t.seed + 6u)) * cell,
                               (static_cast<float>(cy) + Hash2(cx, cy, t.seed + 7u)) * cell};
                float r = cell * (0.16f + 0.16f * Hash2(cx, cy, t.seed + 8u));
                float ox = px - centre.x, oy = py - centre.y;
                float d = t.spotRound > 0.5f
                              ? SdCircle(ox, oy, r)
                              // a pointed shape: narrower towards the top
                              : SdRoundBox(ox * (1.0f + std::max(0.0f, oy) / r), oy, r * 0.6f, r, r * 0.2f);
                float shade = 0.75f + 0.25f * Mathf::Clamp01(-oy / r + 0.5f);
                col = Mix(col, Scale(t.spot, shade), Coverage(d, 1.5f) * 0.85f);
            }
        }
        // The road with a darker border and a dashed middle line.
        float d = road.Distance({px, py}, roadHalf * 2.0f);
        col = Mix(col, Scale(t.edge, 0.8f), Coverage(d - roadHalf * 1.25f, 1.5f) * 0.9f);
        col = Mix(col, t.road, Coverage(d - roadHalf, 1.5f));
        float dash = std::fmod(py * 0.08f + px * 0.02f, 2.0f);
        if (dash < 1.0f) col = Mix(col, Scale(t.edge, 1.1f), Coverage(d - roadHalf * 0.12f, 1.0f) * 0.35f);
        // A faint band at both ends hides the joint between stacked sections.
        float band = 1.0f - Smoothstep(0.0f, 0.02f, std::min(y, 1.0f - y));
        col = Mix(col, Mix(t.low, t.high, 0.5f), band * 0.3f);
        return WithAlpha(col, 1.0f);
    });
}

void PaintMapButton(Canvas& c, MapButtonLook look) {
    const float w = static_cast<float>(c.Width());
    const float r = w * 0.42f, px1 = 1.0f;
    Color top = Color::Hex(0x8BE05A), bottom = Color::Hex(0x2F8A22);
    if (look == MapButtonLook::Active) {
        top = Color::Hex(0xFFD45A);
        bottom = Color::Hex(0xE0761E);
    } else if (look == MapButtonLook::Locked) {
        top = Color::Hex(0xB8BCC8);
        bottom = Color::Hex(0x6C7080);
    }
    c.Paint([&](float px, float py) {
        float x = px - w * 0.5f, y = py - w * 0.5f;
        Color col = Color::Clear();
        // Drop shadow, then a white rim and the glossy face.
        col = Over(
            WithAlpha(Color::Black(), 0.35f * Coverage(SdCircle(x, y + w * 0.03f, r * 1.02f), w * 0.06f)),
            col);
        col = Over(WithAlpha(Color::White(), Coverage(SdCircle(x, y, r), px1)), col);
        float face = Coverage(SdCircle(x, y, r * 0.86f), px1);
        Color body = Mix(bottom, top, Mathf::Clamp01(0.5f + y / (2.0f * r)));
        float gloss = Coverage(SdEllipse(x, y - r * 0.38f, r * 0.55f, r * 0.28f), px1) * 0.45f;
        body = Mix(body, Color::White(), gloss);
        col = Over(WithAlpha(body, face), col);
        if (look == MapButtonLook::Locked) {
            // A small padlock on the lower right rim, clear of the level number.
            float lx = x - r * 0.62f, ly = y + r * 0.62f, s = 0.55f;
            float shackle = std::fabs(SdCircle(lx, ly - r * 0.05f * s, r * 0.24f * s)) - r * 0.07f * s;
            if (ly < r * 0.05f * s) shackle = 1e9f;
            float lockBody = SdRoundBox(lx, ly + r * 0.2f * s, r * 0.34f * s, r * 0.26f * s, r * 0.07f * s);
            Color metal = Color::Hex(0x3A3E4C);
            col = Over(
                WithAlpha(Color::Hex(0xF2F2F2), Coverage(std::min(shackle, lockBody) - r * 0.06f, px1)), col);
            col = Over(WithAlpha(metal, Coverage(std::min(shackle, lockBody), px1)), col);
        }
        if (look == MapButtonLook::Active) {
            // A bright outer ring says "play me".
            float ring = std::fabs(SdCircle(x, y, r * 1.08f)) - r * 0.05f;
            col = Over(WithAlpha(Color::Hex(0xFFF6C0), Coverage(ring, px1) * 0.9f), col);
        }
        return col;
    });
}

void PaintMapStar(Canvas& c, bool full) {
    const float w = static_cast<float>(c.Width());
    c.Paint([&](float px, float py) {
        float x = px - w * 0.5f, y = py - w * 0.5f;
        // Five points: radius swings between outer and inner with the angle.
        float a = std::atan2(x, y);
        float k = std::cos(5.0f * a) * 0.5f + 0.5f;
        float radius = w * (0.22f + 0.24f * k);
        float d = Length(x, y) - radius;
        Color fill = full ? Mix(Color::Hex(0xF0A020), Color::Hex(0xFFE46A), Mathf::Clamp01(0.5f + y / w))
                          : Color::Hex(0x5A5E70);
        Color col = WithAlpha(Color::Hex(0x2A2030), Coverage(d - w * 0.04f, 1.0f));
        return Over(WithAlpha(fill, Coverage(d, 1.0f)), col);
    });
}

void PaintDefaultAvatar(Canvas& c) {
    const float w = static_cast<float>(c.Width());
    const float r = w * 0.46f;
    c.Paint([&](float px, float py) {
        float x = px - w * 0.5f, y = py - w * 0.5f;
        float disc = Coverage(SdCircle(x, y, r), 1.0f);
        if (disc <= 0.0f) return Color::Clear();
        Color col = Mix(Color::Hex(0x2466C8), Color::Hex(0x72C4FF), Mathf::Clamp01(0.5f + y / (2 * r)));
        // Head and shoulders.
        float head = SdCircle(x, y - r * 0.22f, r * 0.32f);
        float body = SdEllipse(x, y + r * 0.62f, r * 0.62f, r * 0.45f);
        col = Mix(col, Color::Hex(0xF4F6FF), Coverage(std::min(head, body), 1.0f));
        float rim = std::fabs(SdCircle(x, y, r * 0.96f)) - r * 0.04f;
        col = Mix(col, Color::White(), Coverage(rim, 1.0f));
        return WithAlpha(col, disc);
    });
}

namespace {

// The heart at one pixel; with `infinite` a white lying eight (unlimited lives) across it.
Color HeartAt(float px, float py, float w, bool infinite) {
    // Two discs and a turned square make the heart; y up, the point at the bottom.
    float x = (px - w * 0.5f) / w, y = (py - w * 0.47f) / w;
    float lobes = std::min(SdCircle(x - 0.17f, y - 0.1f, 0.22f), SdCircle(x + 0.17f, y - 0.1f, 0.22f));
    float rx = (x + y) * 0.7071f, ry = (y - x) * 0.7071f;
    float point = SdRoundBox(rx + 0.0f, ry, 0.22f, 0.22f, 0.03f);
    float d = std::min(lobes, point) * w;
    Color body = Mix(Color::Hex(0xC8182E), Color::Hex(0xFF5A6A), Mathf::Clamp01(0.5f + y * 1.5f));
    body = Mix(body, Color::White(), Coverage(SdEllipse(x + 0.15f, y - 0.2f, 0.08f, 0.05f) * w, 1.0f) * 0.7f);
    if (infinite) {
        const float loops = std::min(std::fabs(SdCircle(x - 0.11f, y - 0.04f, 0.09f)),
                                     std::fabs(SdCircle(x + 0.11f, y - 0.04f, 0.09f))) -
                            0.028f;
        body = Mix(body, Color::White(), Coverage(loops * w, 1.0f));
    }
    Color col = WithAlpha(Color::Hex(0x5A0A14), Coverage(d - w * 0.03f, 1.0f));
    return Over(WithAlpha(body, Coverage(d, 1.0f)), col);
}

}  // namespace

void PaintHeart(Canvas& c, bool infinite) {
    const float w = static_cast<float>(c.Width());
    c.Paint([&](float px, float py) { return HeartAt(px, py, w, infinite); });
}

void PaintCoin(Canvas& c) {
    const float w = static_cast<float>(c.Width());
    c.Paint([&](float px, float py) {
        float x = px - w * 0.5f, y = py - w * 0.5f;
        float r = w * 0.44f;
        Color rim = Color::Hex(0xB87A12);
        Color face = Mix(Color::Hex(0xF0A820), Color::Hex(0xFFE27A), Mathf::Clamp01(0.5f + y / (2 * r)));
        Color col = WithAlpha(rim, Coverage(SdCircle(x, y, r), 1.0f));
        col = Over(WithAlpha(face, Coverage(SdCircle(x, y, r * 0.84f), 1.0f)), col);
        // An embossed bubble in the middle.
        float inner = std::fabs(SdCircle(x, y, r * 0.45f)) - r * 0.07f;
        col = Over(WithAlpha(Color::Hex(0xC88A18), Coverage(inner, 1.0f)), col);
        return col;
    });
}

const std::vector<std::string>& MapSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < kMapSections; ++i) n.push_back("map_section_" + std::to_string(i));
        for (const char* s :
             {"map_button", "map_button_active", "map_button_locked", "map_star_full", "map_star_empty",
              "avatar_default", "life_heart", "life_infinite", "coin_icon"}) {
            n.emplace_back(s);
        }
        return n;
    }();
    return names;
}

SpritePtr PaintMapSprite(const std::string& name) {
    const std::string prefix = "map_section_";
    if (name.rfind(prefix, 0) == 0 && name.size() == prefix.size() + 1) {
        int section = name.back() - '0';
        if (section < 0 || section >= kMapSections) return nullptr;
        // Half the canvas resolution: the ground is soft and the section is drawn scaled up.
        Canvas c(270, 480);
        PaintMapSection(c, section);
        return c.ToSprite(name, 50.0f);
    }
    if (name == "map_button" || name == "map_button_active" || name == "map_button_locked") {
        Canvas c(96, 96);
        PaintMapButton(c, name == "map_button"          ? MapButtonLook::Passed
                          : name == "map_button_active" ? MapButtonLook::Active
                                                        : MapButtonLook::Locked);
        return c.ToSprite(name, 96.0f);
    }
    if (name == "map_star_full" || name == "map_star_empty") {
        Canvas c(48, 48);
        PaintMapStar(c, name == "map_star_full");
        return c.ToSprite(name, 48.0f);
    }
    if (name == "life_heart" || name == "life_infinite" || name == "coin_icon") {
        Canvas c(96, 96);
        if (name == "coin_icon")
            PaintCoin(c);
        else
            PaintHeart(c, name == "life_infinite");
        return c.ToSprite(name, 96.0f);
    }
    if (name == "avatar_default") {
        Canvas c(96, 96);
        PaintDefaultAvatar(c);
        return c.ToSprite(name, 96.0f);
    }
    return nullptr;
}

}  // namespace qv::art
