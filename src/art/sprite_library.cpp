/*
 * Paints sprites by name at first request and caches them. FindSprite tries the cache, then Paint,
 * which goes through bubbles, backgrounds, the table of single pictures and finally the other
 * families' painters. A name that none of them knows gets the missing-picture mark from Fallback,
 * which is cached as well. KnownNames reads the same table of single pictures, so an entry added
 * there is both listed and painted. Install routes the global sprite lookup to this library until
 * the destructor takes it out.
 */
#include "art/sprite_library.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/background_art.h"
#include "art/behaviour_art.h"
#include "art/booster_art.h"
#include "art/bubble_art.h"
#include "art/canvas.h"
#include "art/map_art.h"
#include "art/overlay_art.h"
#include "art/palette.h"
#include "art/target_art.h"
#include "art/ui_art.h"
#include "art/ui_control_art.h"
#include "platform/log.h"
#include "platform/sprite_lookup.h"

namespace qv {

namespace {
constexpr int kBubbleCount = static_cast<int>(Palette::kBubbleColors.size());
constexpr int kBackgroundWidth = 360;
constexpr int kBackgroundHeight = 640;
constexpr float kBackgroundPixelsPerUnit = 64.0f;  // 5.625 x 10 units: a portrait view of half-height 5

// "bubble_3" -> 3; -1 when the name is not prefix + a number in range.
int IndexAfter(const std::string& name, const std::string& prefix, int count) {
    // At most two characters may follow the prefix, which also keeps the number small. With 8
    // colours "bubble_7" gives 7, while "bubble_8", "bubble_" and "bubble_x" give -1.
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size() || name.size() > prefix.size() + 2)
        return -1;
    int v = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        v = v * 10 + (name[i] - '0');
    }
    return v < count ? v : -1;
}

// How a picture of a single name is painted: on a canvas of a bubble's size (with the drop shadow
// of a ball, and drawn one unit across, or half a unit for what sits on one cell) or of a fixed size.
struct Painter {
    enum class Kind { Ball, Bubble, OnCell, Fixed };
    // The helpers below fill these fields by position, so their order matters. Width and height
    // stay 0 except for Fixed; the other kinds take their size from the bubble setting.
    std::string name;
    std::function<void(art::Canvas&)> paint;
    Kind kind = Kind::Bubble;
    int width = 0, height = 0;
    float pixelsPerUnit = 0.0f;  // Fixed only
};

Painter Ball(std::string name, std::function<void(art::Canvas&)> paint) {
    return {std::move(name), std::move(paint), Painter::Kind::Ball};
}
Painter BubbleSized(std::string name, std::function<void(art::Canvas&)> paint) {
    return {std::move(name), std::move(paint), Painter::Kind::Bubble};
}
// Markers and effects sit on one cell: half a unit across, like a bubble.
Painter OnCell(std::string name, std::function<void(art::Canvas&)> paint) {
    return {std::move(name), std::move(paint), Painter::Kind::OnCell};
}
// Bursts share one ring, tinted by what breaks.
Painter Burst(std::string name, std::optional<Color> tint) {
    // The tint is captured by value because the painter lives on in the static table. Without a
    // tint, PaintPopRing uses its own default.
    return OnCell(std::move(name), [tint](art::Canvas& c) {
        if (tint)
            art::PaintPopRing(c, *tint);
        else
            art::PaintPopRing(c);
    });
}
Painter Fixed(std::string name, int width, int height, float pixelsPerUnit,
              std::function<void(art::Canvas&)> paint) {
    return {std::move(name), std::move(paint), Painter::Kind::Fixed, width, height, pixelsPerUnit};
}
Painter Button(std::string name, std::uint32_t light, std::uint32_t dark) {
    // 256 x 104 pixels at 128 per unit make a button 2 units wide and about 0.81 high.
    return Fixed(std::move(name), 256, 104, 128.0f,
                 [light, dark](art::Canvas& c) { art::PaintButton(c, Color::Hex(light), Color::Hex(dark)); });
}

// Every picture of a single name that the library paints itself, in the order KnownNames lists
// them; the families (bubbles, backgrounds, specials, boosters, map, controls) are painted apart.
const std::vector<Painter>& Painters() {
    // Built at the first call and never changed, so the pointers PainterFor hands out stay valid.
    static const std::vector<Painter> table = {
        Ball("stone", art::PaintStoneBall),
        Ball("blocker", art::PaintBlockerBall),
        Ball("ice", [](art::Canvas& c) { art::PaintIceBall(c, 0); }),
        Ball("ice_1", [](art::Canvas& c) { art::PaintIceBall(c, 1); }),
        Ball("ice_2", [](art::Canvas& c) { art::PaintIceBall(c, 2); }),
        BubbleSized("overlay_chain", art::PaintChainOverlay),
        BubbleSized("overlay_star", art::PaintStarOverlay),
        Fixed("aim_dot", 32, 32, 200.0f, art::PaintAimDot),  // 0.16 units across
        // The catalog's marker template is drawn with the aiming sight.
        OnCell("selector", art::PaintSelector),
        OnCell("target_selector", art::PaintSelector),
        Burst("effect_pop", std::nullopt),
        Burst("effect_dust", Color::Hex(0xC8B49A)),
        Burst("effect_ice", Color::Hex(0xBFF0FF)),
        Burst("effect_star", Color::Hex(0xFFD84A)),
        Burst("effect_chain_break", Color::Hex(0xD8DDE6)),
        BubbleSized("cell", art::PaintCell),
        Fixed("wall", 48, 512, 128.0f, art::PaintWall),
        Fixed("ceiling", 512, 48, 128.0f, art::PaintCeiling),
        Fixed("panel", 256, 256, 64.0f, art::PaintPanel),
        Button("button", 0x8BE05A, 0x3C9A22),
        Button("button_blue", 0x72C4FF, 0x2466C8),
        Button("button_red", 0xFF9A7A, 0xD0382A),
    };
    return table;
}

const Painter* PainterFor(const std::string& name) {
    // Whole names are compared, so "ice" does not catch "ice_1". Should a name appear twice, the
    // first entry wins.
    for (const Painter& p : Painters())
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace

SpriteLibrary::SpriteLibrary(ArtSettings settings) : settings_(settings) {
    // The value serves as both canvas size and pixels per unit, so it has to stay positive and
    // within reason.
    settings_.bubblePixels = std::clamp(settings_.bubblePixels, 16, 1024);
}

SpriteLibrary::~SpriteLibrary() {
    // The provider holds a pointer to this library and must not outlive it. A library that was
    // never installed leaves the provider alone.
    if (installed_) SetSpriteProvider(nullptr);
}

const std::vector<std::string>& SpriteLibrary::KnownNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < kBubbleCount; ++i) n.push_back("bubble_" + std::to_string(i));
        for (const Painter& p : Painters()) n.push_back(p.name);
        // These names are written out by hand and must match the ones PaintControlSprite accepts.
        for (const char* s : {"slider_track", "slider_fill", "slider_knob", "toggle_box", "toggle_check"})
            n.emplace_back(s);
        for (int i = 0; i < art::kBackgroundThemes; ++i) n.push_back("background_" + std::to_string(i));
        for (const auto& s : art::SpecialSpriteNames()) n.push_back(s);
        for (const std::string& name : art::TargetSpriteNames()) n.push_back(name);
        for (const std::string& name : art::BoosterSpriteNames()) n.push_back(name);
        for (const std::string& name : art::MapSpriteNames()) n.push_back(name);
        return n;
    }();
    return names;
}

bool SpriteLibrary::IsKnown(const std::string& name) const {
    const auto& names = KnownNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

SpritePtr SpriteLibrary::FindSprite(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    SpritePtr s = Paint(name);
    if (!s) s = Fallback(name);
    // The missing-picture mark is stored too, so an unknown name is not tried again.
    cache_[name] = s;
    return s;
}

SpritePtr SpriteLibrary::Fallback(const std::string& name) {
    if (warned_.insert(name).second)
        Log::Warn("no picture named '", name, "'; showing the missing-picture mark");
    art::Canvas c(64, 64);
    art::PaintFallback(c);
    return c.ToSprite(name, 64.0f);
}

SpritePtr SpriteLibrary::Paint(const std::string& name) const {
    const int bp = settings_.bubblePixels;
    // Canvas size and pixels per unit are the same number, so a bubble is one unit across at any
    // setting; a larger value only adds detail.
    const auto ppu = static_cast<float>(bp);
    if (int i = IndexAfter(name, "bubble_", kBubbleCount); i >= 0) {
        art::Canvas c(bp, bp);
        // The shadow goes on first so that the ball covers it, and the symbol last so that it
        // stays visible.
        art::PaintShadow(c);
        const Palette::BubbleColour& colour = Palette::Bubble(i);
        art::PaintGlossyBall(c, colour.color);
        if (settings_.colorBlindSymbols) art::PaintSymbol(c, colour.symbol);
        return c.ToSprite(name, ppu);
    }
    if (int i = IndexAfter(name, "background_", art::kBackgroundThemes); i >= 0) {
        art::Canvas c(kBackgroundWidth, kBackgroundHeight);
        art::PaintBackground(c, i);
        return c.ToSprite(name, kBackgroundPixelsPerUnit);
    }
    if (const Painter* p = PainterFor(name)) {
        if (p->kind == Painter::Kind::Fixed) {
            art::Canvas c(p->width, p->height);
            p->paint(c);
            return c.ToSprite(name, p->pixelsPerUnit);
        }
        art::Canvas c(bp, bp);
        if (p->kind == Painter::Kind::Ball) art::PaintShadow(c);
        p->paint(c);
        // Twice the pixels per unit halves the drawn size: 128 pixels at 256 per unit are half a
        // unit.
        return c.ToSprite(name, p->kind == Painter::Kind::OnCell ? ppu * 2.0f : ppu);
    }
    // A null result passes the name on to the next family, and the first picture returned is used.
    if (SpritePtr control = art::PaintControlSprite(name)) return control;
    if (SpritePtr special = art::PaintSpecialSprite(name, bp)) return special;
    if (SpritePtr target = art::PaintTargetSprite(name, bp)) return target;
    if (SpritePtr booster = art::PaintBoosterSprite(name, bp)) return booster;
    if (SpritePtr map = art::PaintMapSprite(name)) return map;
    return nullptr;
}

void SpriteLibrary::SetColorBlindSymbols(bool on) {
    // Without a change the painted bubbles stay cached.
    if (settings_.colorBlindSymbols == on) return;
    settings_.colorBlindSymbols = on;
    // Of the pictures painted here, the bubbles are the ones that read this setting. Dropping them
    // makes the next FindSprite paint them anew; a sprite handed out earlier keeps its old look,
    // so callers have to ask again.
    for (int i = 0; i < kBubbleCount; ++i) cache_.erase("bubble_" + std::to_string(i));
}

void SpriteLibrary::Preload() {
    // Fills the cache ahead of use. Switching the symbols afterwards empties the bubble entries
    // again.
    for (const auto& n : KnownNames()) FindSprite(n);
}

void SpriteLibrary::Install() {
    // The lambda keeps a bare pointer to this object, so the library has to stay in place while it
    // is installed.
    SetSpriteProvider([this](const std::string& name) { return FindSprite(name); });
    installed_ = true;
}

}  // namespace qv
