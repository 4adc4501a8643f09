#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "art/palette.h"
#include "art/sprite_library.h"
#include "levelplay/behaviours/bubble_behaviours.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/objects/creator.h"
#include "progression/quests/authored_quests.h"

namespace qv {
namespace {

// Every picture the shipped catalog names is drawn by the art code, not the missing-picture mark.
TEST(CatalogPictures, EveryPictureOfTheShippedCatalogIsPainted) {
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    GameObjectsSet& set = *catalog.value();
    std::set<std::string> names;
    auto add = [&](const std::string& n) {
        if (!n.empty()) names.insert(n);
    };
    for (const auto& k : set.MainObjects()) {
        add(k.picture);
        for (const auto& p : k.protectionStateImages) add(p);
    }
    for (const auto& k : set.OverlayObjects()) {
        add(k.picture);
        for (const auto& p : k.protectionStateImages) add(p);
    }
    for (const auto& b : set.BoosterObjects()) {
        if (b) add(b->picture);
    }
    for (const auto& bg : set.backGrounds) add(bg);
    SpriteLibrary art;
    for (const auto& n : names) EXPECT_TRUE(art.IsKnown(n)) << "no art for '" << n << "'";
}

// Effects are templates of the special bubbles or plain pictures; none may be missing.
TEST(CatalogPictures, EveryEffectOfTheShippedCatalogExists) {
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    RegisterSpecialBubbles();
    SpriteLibrary art;
    auto check = [&](const std::string& effect) {
        if (effect.empty()) return;
        EXPECT_TRUE(Creator::FindTemplate(effect) || art.IsKnown(effect)) << "no effect '" << effect << "'";
    };
    for (const auto& k : catalog.value()->MainObjects()) {
        check(k.hitEffect);
        check(k.collectEffect);
    }
    for (const auto& k : catalog.value()->OverlayObjects()) {
        check(k.hitEffect);
        check(k.collectEffect);
    }
}

// "bubble_3" -> 3, anything else -> -1.
int BubbleIndex(const std::string& picture) {
    if (picture.rfind("bubble_", 0) != 0 || picture.size() != 8 || !std::isdigit(picture[7])) return -1;
    return picture[7] - '0';
}

// The colour word a player would use for a painted bubble, judged from the pixels alone (hue,
// lightness and saturation of the ball's middle), so it cannot share a mistake with the palette.
std::string ColourWordOf(const Sprite& s) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    const float rad = s.width * 0.3f;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            float dx = x + 0.5f - s.width * 0.5f, dy = y + 0.5f - s.height * 0.5f;
            if (dx * dx + dy * dy > rad * rad) continue;
            std::uint32_t p = s.pixels[static_cast<std::size_t>(y * s.width + x)];
            r += (p & 0xFF) / 255.0, g += ((p >> 8) & 0xFF) / 255.0, b += ((p >> 16) & 0xFF) / 255.0;
            ++n;
        }
    r /= n, g /= n, b /= n;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi - lo < 0.12) return hi > 0.7 ? "white" : "grey";
    double hue = hi == r   ? 60.0 * (g - b) / (hi - lo)
                 : hi == g ? 120.0 + 60.0 * (b - r) / (hi - lo)
                           : 240.0 + 60.0 * (r - g) / (hi - lo);
    if (hue < 0) hue += 360.0;
    if (hue >= 300.0 || hue < 10.0) return hue >= 345.0 || hue < 10.0 ? "red" : "pink";
    if (hue < 30.0) return "red";  // vermilion reads as red beside a true orange
    if (hue < 48.0) return "orange";
    if (hue < 70.0) return "yellow";
    if (hue < 175.0) return "green";
    if (hue < 250.0) return lo > 0.25 ? "sky blue" : "blue";
    return "purple";
}

// The catalog calls each bubble by the palette's name for the colour it is painted in, and that
// name is what the pixels show.
TEST(CatalogPictures, EveryColouredBubbleIsNamedAsItIsDrawn) {
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    SpriteLibrary art;
    int coloured = 0;
    for (const MainObjectKind& k : catalog.value()->MainObjects()) {
        const int i = BubbleIndex(k.picture);
        if (i < 0) continue;
        ++coloured;
        SCOPED_TRACE(k.picture);
        EXPECT_EQ(k.name, Palette::BubbleColorName(i));
        EXPECT_EQ(ColourWordOf(*art.FindSprite(k.picture)), k.name);
        EXPECT_EQ(k.GuiObjectImage, k.picture) << "the interface shows the same colour";
    }
    EXPECT_GT(coloured, 0);
    for (int i = 0; i < static_cast<int>(Palette::kBubbleColors.size()); ++i)
        EXPECT_EQ(ColourWordOf(*art.FindSprite("bubble_" + std::to_string(i))), Palette::BubbleColorName(i));
}

// "Pop 40 blue bubbles" counts the bubbles the player sees drawn blue.
TEST(CatalogPictures, EachColourQuestCountsTheColourItNames) {
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    SpriteLibrary art;
    int colourQuests = 0;
    for (const QuestGroupDefinition& group : AuthoredQuestGroups())
        for (const QuestDefinition& q : group.quests) {
            if (q.kind != QuestKind::CollectGridObject) continue;
            const MainObjectKind* kind = catalog.value()->GetMainObject(q.kindId);
            if (!kind || BubbleIndex(kind->picture) < 0) continue;
            ++colourQuests;
            SCOPED_TRACE(q.description);
            const std::string drawn = ColourWordOf(*art.FindSprite(kind->picture));
            EXPECT_NE(q.description.find(" " + drawn + " "), std::string::npos) << "drawn " << drawn;
        }
    EXPECT_GT(colourQuests, 0);
}

}  // namespace
}  // namespace qv
