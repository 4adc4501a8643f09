/*
 * Checks how a catalog numbers its entries and finds them again, using a small one built by hand.
 * Ids come from an entry's place in its list, and each list has its own base: 10, 100000, 300000
 * and 400000. Numbering happens on the first read through an accessor or by Enumerate, so a test
 * must do one of these before it relies on an id.
 */
#include <gtest/gtest.h>

#include "levelplay/data/game_objects_set.h"

namespace qv {
namespace {

MainObjectKind Bubble(const std::string& picture) {
    MainObjectKind k;
    k.picture = picture;
    return k;
}

GameTargetKind Target(GameTargetType type) {
    GameTargetKind t;
    t.kind = type;
    return t;
}

GameObjectsSet SmallCatalog() {
    GameObjectsSet set;
    set.mainObjects = {Bubble("a"), Bubble("b"), Bubble("c")};
    set.overlayObjects.resize(2);
    BoosterKind blast;
    blast.ballTemplate = "BlastBallFunc";
    // The empty slot comes first here and in the middle of the targets below, so numbering is
    // tried with a gap in both places.
    set.boosterObjects = {std::nullopt, blast, blast};
    set.gameTargets = {Target(GameTargetType::CollectObjectTarget), std::nullopt,
                       Target(GameTargetType::PopAllTarget)};
    set.backGrounds = {"bg0", "bg1", "bg2", "bg3"};
    return set;
}

TEST(CatalogIds, PositionsGiveIdsAndEmptySlotsAreSkipped) {
    GameObjectsSet set = SmallCatalog();
    EXPECT_EQ(set.mainObjects[0].id, kUnnumberedId);  // nothing is numbered before the first read

    auto& mains = set.MainObjects();
    EXPECT_EQ(mains[0].id, 10);
    EXPECT_EQ(mains[2].id, 12);
    EXPECT_EQ(set.overlayObjects[0].id, 100000);
    EXPECT_EQ(set.overlayObjects[1].id, 100001);
    // An empty slot uses up no id: the booster at index 1 gets the first number, 300000.
    EXPECT_EQ(set.boosterObjects[1]->id, 300000);
    EXPECT_EQ(set.boosterObjects[2]->id, 300001);
    EXPECT_EQ(set.gameTargets[0]->id, 400000);
    EXPECT_EQ(set.gameTargets[2]->id, 400001);
    EXPECT_EQ(set.GetGameTargetByID(400001)->kind, GameTargetType::PopAllTarget);
    EXPECT_EQ(set.GetGameTargetByID(400002), nullptr);
}

TEST(CatalogIds, EnumerateRunsOncePerLoadedCatalog) {
    GameObjectsSet set = SmallCatalog();
    set.GameTargets();
    set.mainObjects[0].id = 77;  // a second read must not renumber
    set.OverlayObjects();
    EXPECT_EQ(set.mainObjects[0].id, 77);
    // After the reset, reading the boosters is enough to put the bubble's id back to 10, so one
    // read numbers the other lists as well.
    set.ResetDerived();
    set.BoosterObjects();
    EXPECT_EQ(set.mainObjects[0].id, 10);
}

TEST(CatalogLookups, ObjectsBoostersAndContainId) {
    GameObjectsSet set = SmallCatalog();
    set.Enumerate();
    EXPECT_EQ(set.GetMainObject(11)->picture, "b");
    // The id exists but belongs to an overlay, and this lookup searches bubbles only.
    EXPECT_EQ(set.GetMainObject(100000), nullptr);
    EXPECT_EQ(set.GetObject(100001), &set.overlayObjects[1]);
    EXPECT_EQ(set.GetObject(9), nullptr);
    EXPECT_TRUE(set.ContainID(300001));
    EXPECT_FALSE(set.ContainID(400000));  // targets are not objects
    EXPECT_FALSE(set.ContainID(kUnnumberedId));
}

TEST(CatalogLookups, BackgroundIndexWrapsBothWays) {
    GameObjectsSet set = SmallCatalog();
    struct Case {
        int index;
        const char* expected;
    };
    // With four backgrounds, 9 gives 9 - 8 = 1 and -5 gives -5 + 8 = 3. INT32_MIN is a multiple of
    // 4 and so gives 0; it cannot be negated without overflow, so wrapping must not rely on that.
    for (auto c : {Case{-1, "bg3"}, Case{9, "bg1"}, Case{0, "bg0"}, Case{4, "bg0"}, Case{-8, "bg0"},
                   Case{-5, "bg3"}, Case{INT32_MIN, "bg0"}}) {
        ASSERT_NE(set.GetBackGround(c.index), nullptr) << c.index;
        EXPECT_EQ(*set.GetBackGround(c.index), c.expected) << c.index;
    }
    set.backGrounds.clear();
    EXPECT_EQ(set.GetBackGround(0), nullptr);
}

TEST(CatalogTargets, OverlaysComeBeforeBubbles) {
    GameObjectsSet set = SmallCatalog();
    // The bubble is flagged before the overlay, so the order below comes from the lists and not
    // from the order of flagging.
    set.mainObjects[1].canUseAsTarget = true;
    set.overlayObjects[1].canUseAsTarget = true;
    auto& targets = set.TargetObjects();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0]->id, 100001);
    EXPECT_EQ(targets[1]->id, 11);
}

TEST(CatalogKinds, ProtectionCountsPictures) {
    MainObjectKind ice;
    ice.isDestroyable = true;
    ice.protectionStateImages = {"p0", "p1"};
    // Protection is the number of pictures plus one, less the hits: 2 + 1 - 0 = 3, then 1 after
    // two hits and 0 after three.
    EXPECT_EQ(ice.Protection(0), 3);
    EXPECT_EQ(ice.Protection(2), 1);  // the third hit destroys it
    EXPECT_EQ(ice.Protection(3), 0);
    MainObjectKind stone;
    // This kind is not marked destroyable, so hits do not count: five of them still leave 1.
    EXPECT_EQ(stone.Protection(5), 1);
    EXPECT_EQ(stone.GuiImage(), "");
    stone.picture = "bubble_stone";
    EXPECT_EQ(stone.GuiImage(), "bubble_stone");
}

}  // namespace
}  // namespace qv
