#include "art/sprite_library.h"

#include <algorithm>

#include "art/background_art.h"
#include "art/booster_art.h"
#include "art/bubble_art.h"
#include "art/canvas.h"
#include "art/overlay_art.h"
#include "art/palette.h"
#include "art/behaviour_art.h"
#include "art/map_art.h"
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
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size() || name.size() > prefix.size() + 2)
        return -1;
    int v = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        v = v * 10 + (name[i] - '0');
    }
    return v < count ? v : -1;
}
}  // namespace

SpriteLibrary::SpriteLibrary(ArtSettings settings) : settings_(settings) {
    settings_.bubblePixels = std::clamp(settings_.bubblePixels, 16, 1024);
}

SpriteLibrary::~SpriteLibrary() {
    if (installed_) SetSpriteProvider(nullptr);
}

const std::vector<std::string>& SpriteLibrary::KnownNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < kBubbleCount; ++i) n.push_back("bubble_" + std::to_string(i));
        for (const char* s :
             {"stone", "blocker", "ice", "ice_1", "ice_2", "overlay_chain", "overlay_star", "aim_dot", "selector",
              "target_selector", "effect_pop", "effect_dust", "effect_ice", "effect_star", "effect_chain_break",
              "cell", "wall", "ceiling", "panel", "button", "button_blue", "button_red", "slider_track",
              "slider_fill", "slider_knob", "toggle_box", "toggle_check"}) {
            n.emplace_back(s);
        }
        for (int i = 0; i < art::kBackgroundThemes; ++i) n.push_back("background_" + std::to_string(i));
        for (const auto& s : art::SpecialSpriteNames()) n.push_back(s);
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

namespace {
// The bursts drawn as a tinted ring.
bool IsBurst(const std::string& name) {
    return name == "effect_pop" || name == "effect_dust" || name == "effect_ice" || name == "effect_star" ||
           name == "effect_chain_break";
}
}  // namespace

SpritePtr SpriteLibrary::Paint(const std::string& name) const {
    const int bp = settings_.bubblePixels;
    const auto ppu = static_cast<float>(bp);
    if (int i = IndexAfter(name, "bubble_", kBubbleCount); i >= 0) {
        art::Canvas c(bp, bp);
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
    if (name == "stone" || name == "blocker" || name == "ice" || name == "ice_1" || name == "ice_2") {
        art::Canvas c(bp, bp);
        art::PaintShadow(c);
        if (name == "stone") {
            art::PaintStoneBall(c);
        } else if (name == "blocker") {
            art::PaintBlockerBall(c);
        } else {
            art::PaintIceBall(c, name == "ice" ? 0 : name[4] - '0');
        }
        return c.ToSprite(name, ppu);
    }
    if (name == "overlay_chain" || name == "overlay_star" || name == "selector" || name == "target_selector" ||
        name == "cell" || IsBurst(name)) {
        art::Canvas c(bp, bp);
        if (name == "overlay_chain") art::PaintChainOverlay(c);
        if (name == "overlay_star") art::PaintStarOverlay(c);
        // The catalog's marker template is drawn with the aiming sight.
        if (name == "selector" || name == "target_selector") art::PaintSelector(c);
        // Bursts share one ring, tinted by what breaks.
        if (name == "effect_pop") art::PaintPopRing(c);
        if (name == "effect_dust") art::PaintPopRing(c, Color::Hex(0xC8B49A));
        if (name == "effect_ice") art::PaintPopRing(c, Color::Hex(0xBFF0FF));
        if (name == "effect_star") art::PaintPopRing(c, Color::Hex(0xFFD84A));
        if (name == "effect_chain_break") art::PaintPopRing(c, Color::Hex(0xD8DDE6));
        if (name == "cell") art::PaintCell(c);
        // Markers and effects sit on one cell: half a unit across, like a bubble.
        bool cellSized = name == "selector" || name == "target_selector" || IsBurst(name);
        return c.ToSprite(name, cellSized ? ppu * 2.0f : ppu);
    }
    if (name == "aim_dot") {
        art::Canvas c(32, 32);
        art::PaintAimDot(c);
        return c.ToSprite(name, 200.0f);  // 0.16 units across
    }
    if (name == "wall") {
        art::Canvas c(48, 512);
        art::PaintWall(c);
        return c.ToSprite(name, 128.0f);
    }
    if (name == "ceiling") {
        art::Canvas c(512, 48);
        art::PaintCeiling(c);
        return c.ToSprite(name, 128.0f);
    }
    if (name == "panel") {
        art::Canvas c(256, 256);
        art::PaintPanel(c);
        return c.ToSprite(name, 64.0f);
    }
    if (name == "button" || name == "button_blue" || name == "button_red") {
        art::Canvas c(256, 104);
        if (name == "button") art::PaintButton(c, Color::Hex(0x8BE05A), Color::Hex(0x3C9A22));
        if (name == "button_blue") art::PaintButton(c, Color::Hex(0x72C4FF), Color::Hex(0x2466C8));
        if (name == "button_red") art::PaintButton(c, Color::Hex(0xFF9A7A), Color::Hex(0xD0382A));
        return c.ToSprite(name, 128.0f);
    }
    if (SpritePtr control = art::PaintControlSprite(name)) return control;
    if (SpritePtr special = art::PaintSpecialSprite(name, bp)) return special;
    if (SpritePtr booster = art::PaintBoosterSprite(name, bp)) return booster;
    if (SpritePtr map = art::PaintMapSprite(name)) return map;
    return nullptr;
}

void SpriteLibrary::SetColorBlindSymbols(bool on) {
    if (settings_.colorBlindSymbols == on) return;
    settings_.colorBlindSymbols = on;
    for (int i = 0; i < kBubbleCount; ++i) cache_.erase("bubble_" + std::to_string(i));
}

void SpriteLibrary::Preload() {
    for (const auto& n : KnownNames()) FindSprite(n);
}

void SpriteLibrary::Install() {
    SetSpriteProvider([this](const std::string& name) { return FindSprite(name); });
    installed_ = true;
}

}  // namespace qv
