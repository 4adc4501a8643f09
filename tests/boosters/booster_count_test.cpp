// The stored count, the footer button's rules by level, spending, buying and the free boosters,
// without a launcher.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "progression/inventory/inventory_helper.h"
#include "progression/inventory/purchase_booster.h"
#include "progression/profile/match_player.h"
#include "progression/quests/meta_reward.h"
#include "shooting/boosters/booster.h"
#include "shooting/boosters/booster_at_level.h"
#include "shooting/boosters/booster_setup.h"
#include "shooting/boosters/lesson_gifts.h"

namespace qv {
namespace {

// Makes a catalog entry whose ball is named by its behaviour. The picture is the same for all
// kinds, since no test here looks at it.
BoosterKind Kind(const std::string& name, const std::string& behaviour) {
    BoosterKind k;
    k.name = name;
    k.ballTemplate = behaviour;
    k.picture = "booster_blast";
    return k;
}

// Runs the booster rules on a three-entry catalog. Boosters, events and the current level are
// static, so they are put back both before and after each test; handlers that capture this fixture
// must not be left behind for the next one.
class BoosterCountTest : public ::testing::Test {
protected:
    void SetUp() override {
        Booster::ClearAll();
        GameEvents::ClearAll();
        // High enough for boosters to be usable: the table test below shows that an owned booster
        // does nothing on level 3 and activates on level 4.
        MatchPlayer::CurrentLevel() = 5;
        catalog.boosterObjects = {Kind("Rainbow", "RainbowBallFunc"), Kind("Line", "BoosterFuncLineburst"),
                                  Kind("Armageddon", "BoosterFuncArmageddon")};
        boosters = Booster::FromCatalog(catalog);
        ASSERT_EQ(boosters.size(), 3u);
        a = boosters[0];
        b = boosters[1];
        for (Booster* x : boosters) {
            // The log keeps the order of events as well as their number: a plus and the name for
            // an activation, a bare minus for a deactivation.
            x->ActivateEvent.Add([this](Booster* on) { log += "+" + on->Kind().name; });
            x->DeActivateEvent.Add([this] { log += "-"; });
        }
        // Takes the place of opening a window: the name is noted and nothing is created, so an
        // empty string means that no shop was asked for.
        Booster::CreateWindow() = [this](const Template& w) { shopOpened += w.name; };
    }
    void TearDown() override {
        Booster::ClearAll();
        GameEvents::ClearAll();
        MatchPlayer::CurrentLevel() = 0;
    }

    const Template shop{"shop", [this](GameObject* p) -> GameObject& { return rt.CreateObject("shop", p); }};
    Runtime rt;
    GameObjectsSet catalog;
    std::vector<Booster*> boosters;
    Booster* a = nullptr;
    Booster* b = nullptr;
    std::string log;
    std::string shopOpened;
};

TEST_F(BoosterCountTest, CountsAreStoredUnderTheBoosterIdAndNeverGoNegative) {
    // In this catalog the id follows the position, 300000 for the first entry and 300001 for the
    // second, and the key under which the count is saved is built from it.
    EXPECT_EQ(a->ID(), 300000);
    EXPECT_EQ(a->SaveKey(), "booster_id_300000");
    int changes = 0;
    a->ChangeCountEvent.Add([&](int) { ++changes; });
    a->AddCount(3);
    EXPECT_EQ(PlayerPrefs::GetInt("booster_id_300000"), 3);
    a->SetCount(3);
    EXPECT_EQ(changes, 1) << "the same count again raises nothing";
    // 3 - 10 would be -7; the count stops at zero, and zero is also what gets stored.
    a->AddCount(-10);
    EXPECT_EQ(a->Count(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("booster_id_300000"), 0);

    // A later scene's catalog reuses the booster and reads the stored count back.
    PlayerPrefs::SetInt("booster_id_300001", 7);
    PlayerPrefs::SetInt("booster_id_300002", -4);
    // The prefs were changed behind the boosters' backs, so the 7 can show up in b only if the
    // second call reads the store again for a booster that already exists.
    auto again = Booster::FromCatalog(catalog);
    EXPECT_EQ(again[1], b);
    EXPECT_EQ(b->Count(), 7);
    EXPECT_EQ(again[2]->Count(), 0) << "a damaged negative count reads as none";
}

TEST_F(BoosterCountTest, ASecondPressCancelsAndAnotherBoosterReplacesTheActiveOne) {
    a->SetCount(1);
    b->SetCount(1);
    a->BoosterActivateOrShop(shop);
    EXPECT_TRUE(a->IsActive());
    b->BoosterActivateOrShop(shop);
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(b->IsActive());
    b->BoosterActivateOrShop(shop);
    EXPECT_EQ(Booster::ActiveBooster(), nullptr);
    // The first minus stands before +Line: the old booster is let go before the new one becomes
    // active. The last minus is the second press on Line.
    EXPECT_EQ(log, "+Rainbow-+Line-");
    EXPECT_EQ(shopOpened, "");
}

TEST_F(BoosterCountTest, TheButtonByLevelAndCount) {
    struct Case {
        int level;
        int owned;
        bool withShop;
        bool active;
        bool shop;
    } cases[] = {
        {0, 0, true, false, false}, {3, 0, true, false, false},   // none owned before level 4: nothing
        {3, 2, true, false, false},                               // owned, but boosters come at level 4
        {4, 0, true, false, true},  {4, 0, false, false, false},  // the shop from level 4, when given
        {4, 2, true, true, false},  {9, 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " owned " << c.owned);
        // Without this, a booster left active by the previous row would make the press a
        // cancellation: the row for level 4 with 2 owned leaves it active just before the row for
        // level 9.
        Booster::ForgetActive();
        shopOpened.clear();
        MatchPlayer::CurrentLevel() = c.level;
        a->SetCount(c.owned);
        // A default Template stands for a button that was given no shop.
        a->BoosterActivateOrShop(c.withShop ? shop : Template{});
        EXPECT_EQ(a->IsActive(), c.active);
        EXPECT_EQ(shopOpened == "shop", c.shop);
    }
}

TEST_F(BoosterCountTest, OpeningTheShopCancelsTheActiveBooster) {
    b->SetCount(1);
    b->BoosterActivateOrShop(shop);
    ASSERT_TRUE(b->IsActive());
    // None of a is owned, so this press goes to the shop; b is let go on the way and keeps its
    // count.
    a->BoosterActivateOrShop(shop);
    EXPECT_EQ(shopOpened, "shop");
    EXPECT_EQ(Booster::ActiveBooster(), nullptr);
}

TEST_F(BoosterCountTest, ASpentBoosterIsCountedOnceAndDeactivated) {
    std::vector<int> applied;
    GameEvents::Current().ApplyBoosterEvent.Add([&](int id) { applied.push_back(id); });
    Booster::ApplyToGridBS();
    EXPECT_TRUE(applied.empty()) << "an ordinary shot spends nothing";
    b->SetCount(2);
    b->ActivateBooster();
    Booster::ApplyToGridBS();
    // The first call spent one and deactivated b, so this one finds nothing active: 2 - 1 stays 1,
    // and the event is raised once.
    Booster::ApplyToGridBS();
    EXPECT_EQ(b->Count(), 1);
    EXPECT_EQ(applied, std::vector<int>{300001});
    EXPECT_FALSE(b->IsActive());
}

TEST_F(BoosterCountTest, BuyingTakesCoinsOnlyWhenThereAreEnough) {
    // The smallest game set this player is given: one level with nothing in it and an empty object
    // set.
    auto levels = std::make_shared<GameConstructSet>();
    levels->levelSets = std::make_shared<GameConstructSet::LevelList>();
    levels->levelSets->push_back(std::make_shared<LevelConstructSet>());
    levels->gOSet = std::make_shared<GameObjectsSet>();
    auto* player = rt.CreateObject("profile").AddComponent<MatchPlayer>();
    player->gcSet = levels;
    // A step of zero seconds lets the new component start without moving time on.
    rt.Step(0.0f);
    player->SetCoinsCount(12);

    PurchaseBoosterPack pack;
    pack.booster = a;
    pack.count = 3;
    pack.price = 10;
    int done = 0, failed = 0;
    pack.CompleteEvent.Add([&] { ++done; });
    pack.FailedEvent.Add([&] { ++failed; });
    pack.Purchase();
    EXPECT_EQ(a->Count(), 3);
    EXPECT_EQ(player->Coins(), 2);
    // 12 - 10 left 2 coins, less than the price of 10, so the second purchase fails and changes
    // neither the count nor the coins.
    pack.Purchase();
    EXPECT_EQ(a->Count(), 3);
    EXPECT_EQ(player->Coins(), 2);
    pack.booster = nullptr;
    player->SetCoinsCount(100);
    pack.Purchase();
    EXPECT_EQ(player->Coins(), 100) << "no booster, no sale";
    EXPECT_EQ(done, 1);
    // One failure for too few coins and one for the missing booster.
    EXPECT_EQ(failed, 2);

    InventoryHelper gifts;
    gifts.AddBooster_5(b);
    gifts.AddBooster(b);
    gifts.AddBooster(nullptr);
    // Five from AddBooster_5 and one from AddBooster; the null booster is passed over.
    EXPECT_EQ(b->Count(), 6);
}

TEST_F(BoosterCountTest, FreeBoostersOnLevelsFourNineAndFourteenEveryTime) {
    // Level 0 carries no gift, so starting the component adds nothing and the counts below come
    // from the GiveForLevel calls alone.
    MatchPlayer::CurrentLevel() = 0;
    auto* gift = rt.CreateObject("gifts").AddComponent<BoosterAtLevel>();
    rt.Step(0.0f);
    gift->Rainbow = boosters[0];
    gift->Line = boosters[1];
    gift->Armagedon = boosters[2];
    // The gift levels are mixed with their neighbours 3, 5, 13 and 15, which must give nothing.
    // Level 4 comes back at the end to show that this gift is not limited to once.
    for (int level : {0, 3, 4, 5, 9, 13, 14, 15, 4}) gift->GiveForLevel(level);
    EXPECT_EQ(boosters[0]->Count(), 2) << "level 4 twice";
    EXPECT_EQ(boosters[1]->Count(), 1);
    EXPECT_EQ(boosters[2]->Count(), 1);

    // When the level scene starts.
    MatchPlayer::CurrentLevel() = 9;
    // The field is set before the step this time, so the component finds its booster when it
    // starts on level 9 and the count goes from 1 to 2.
    rt.CreateObject("scene gifts").AddComponent<BoosterAtLevel>()->Line = boosters[1];
    rt.Step(0.0f);
    EXPECT_EQ(boosters[1]->Count(), 2);
}

// The later boosters come free on their lesson levels, once per player: a replay gives none.
TEST_F(BoosterCountTest, LessonLevelsHandOutTheirBoosterOnce) {
    catalog.boosterObjects.push_back(Kind("Fireball", "BoosterFuncFireball"));
    Booster::ClearAll();
    // The list is filled anew after ClearAll, and the checks below go through it rather than
    // through a and b, which were set from the earlier list.
    boosters = Booster::FromCatalog(catalog);
    auto* gifts = rt.CreateObject("lesson gifts").AddComponent<LessonGifts>();
    gifts->boosters = boosters;
    // Taken from the table so that the test follows a change of level; it does rely on the first
    // entry being the Fireball's.
    const int fireballLevel = kLessonGifts[0].level;
    // The level before gives nothing, the first visit gives one and stores a mark under the
    // level's number, and the second visit is stopped by that mark.
    for (int level : {fireballLevel - 1, fireballLevel, fireballLevel}) gifts->GiveForLevel(level);
    EXPECT_EQ(boosters[3]->Count(), 1);
    EXPECT_EQ(boosters[0]->Count(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("lesson_gift_" + std::to_string(fireballLevel)), 1);

    const std::pair<int, std::vector<std::string>> given[] = {
        {BoosterAtLevel::kRainbowLevel, {"Rainbow"}},
        {BoosterAtLevel::kArmagedonLevel, {"Armageddon"}},
        {fireballLevel, {"Fireball"}},
        {0, {}},
    };
    // BoostersGivenOn answers for both sources, the gifts that repeat and the lesson gifts, and
    // gives an empty list for a level with neither.
    for (const auto& [level, names] : given) EXPECT_EQ(BoostersGivenOn(level), names) << level;
}

TEST_F(BoosterCountTest, ActivatingByIdFollowsTheButtonRules) {
    // The result tells whether the booster is active after the call, so an unknown id, an empty
    // count and a cancelling press all give false. No shop is passed along this way, which is why
    // shopOpened stays empty even with none owned.
    EXPECT_FALSE(ActivateBoosterById(12345));
    EXPECT_FALSE(ActivateBoosterById(300000)) << "none owned";
    a->SetCount(1);
    EXPECT_TRUE(ActivateBoosterById(300000));
    EXPECT_FALSE(ActivateBoosterById(300000)) << "a second press cancels";
    EXPECT_EQ(shopOpened, "");
}

TEST_F(BoosterCountTest, CountsAddUpToTheLimitInsteadOfWrappingRound) {
    constexpr int kMax = std::numeric_limits<int>::max();
    a->SetCount(kMax);
    // The largest int plus 5 would overflow, so the sum is held at the limit, in memory and in the
    // store alike.
    a->AddCount(5);
    EXPECT_EQ(a->Count(), kMax);
    EXPECT_EQ(rt.Prefs().GetInt(a->SaveKey()), kMax);
    // A reward for a booster of no level in play goes to its stored count.
    rt.Prefs().SetInt("booster_id_300006", kMax);
    // The fixture's catalog ends at 300002, so no booster object answers to this id and the amount
    // goes straight to the prefs, under the same limit.
    AddBoosterCount(300006, 3);
    EXPECT_EQ(rt.Prefs().GetInt("booster_id_300006"), kMax);
}

}  // namespace
}  // namespace qv
