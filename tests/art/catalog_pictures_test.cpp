#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/sprite_library.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/objects/creator.h"
#include "levelplay/behaviours/bubble_behaviours.h"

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

}  // namespace
}  // namespace qv
