// The booster shop: a booster or a pack for coins, "Sorry!" and nothing taken with one coin too few.

#include <gtest/gtest.h>

#include "boostui_fixture.h"
#include "presentation/popups/warning_mess_controller.h"

namespace qv::testing_boostui {
namespace {

// Buys from the booster shop through its real buttons and compares the coins and the owned count
// before and after. The parameterised cases sit on both sides of each price, while the other tests
// cover the way in from the footer, closing without buying, and a window that outlives its
// boosters. Windows are given half a second to open or close before they are looked up.
struct ShopCase {
    const char* button;
    int coins;
    bool bought;
    int countAfter;
};

class ShopBuyTest : public BoostUiTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopBuyTest, BuysWithEnoughCoinsAndRefusesWithOneLess) {
    const ShopCase c = GetParam();
    // Prices are fixed here so that the case table does not depend on the defaults: 100 for one,
    // 400 for a pack of five.
    BoosterShopSettings prices;
    prices.price = 100;
    prices.packCount = 5;
    prices.packPrice = 400;
    player->SetCoinsCount(c.coins);
    // The second booster is on sale, so a purchase wrongly credited to the first in the list would
    // be noticed.
    Booster* b = boosters[1];
    PopUpsController::CreateWindow(BoosterShopWindowTemplate(b, prices));
    Seconds(0.5f);
    auto* shop = Open<BoosterShopWindowController>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ownedText->text, "You have 0");
    EXPECT_EQ(shop->coinsText->text, std::to_string(c.coins));

    Tap(ButtonNamed(shop, c.button));
    EXPECT_EQ(b->Count(), c.countAfter);
    EXPECT_EQ(boosters[0]->Count(), 0) << "only the booster on sale";
    if (c.bought) {
        // A successful case holds exactly the price, 100 or 400, so nothing may be left over.
        EXPECT_EQ(player->Coins(), 0);
        EXPECT_TRUE(shop->IsClosing());
        EXPECT_EQ(Message("Sorry!"), nullptr);
    } else {
        EXPECT_EQ(player->Coins(), c.coins) << "nothing is taken";
        EXPECT_NE(Message("Sorry!"), nullptr);
        // A refusal leaves the shop open under the message, while a purchase closes it.
        EXPECT_FALSE(shop->IsClosing()) << "the player may close it or buy the smaller offer";
    }
}

// Each offer is tried with the exact price and with one coin less, which pins the comparison:
// having just enough must succeed.
INSTANTIATE_TEST_SUITE_P(Offers, ShopBuyTest,
                         ::testing::Values(ShopCase{"BuyButton", 100, true, 1},
                                           ShopCase{"BuyButton", 99, false, 0},
                                           ShopCase{"BuyPackButton", 400, true, 5},
                                           ShopCase{"BuyPackButton", 399, false, 0}));

TEST_F(BoostUiTest, TheShopOpensFromTheFooterAndTheButtonShowsWhatWasBought) {
    // Default prices apply here: one booster costs 100, so 150 coins leave 50.
    player->SetCoinsCount(150);
    BuildFooter();
    Press(boosters[0]);
    Seconds(0.5f);
    auto* shop = Open<BoosterShopWindowController>();
    ASSERT_NE(shop, nullptr);
    Tap(ButtonNamed(shop, "BuyButton"));
    Seconds(0.5f);
    EXPECT_EQ(Open<BoosterShopWindowController>(), nullptr);
    EXPECT_EQ(Counter(boosters[0]), "1");
    EXPECT_EQ(player->Coins(), 50);
    Press(boosters[0]);
    EXPECT_EQ(Booster::ActiveBooster(), boosters[0]) << "now owned, the press loads it";
}

TEST_F(BoostUiTest, TheCloseButtonBuysNothing) {
    // More than enough for a purchase, so unchanged coins mean that closing bought nothing, not
    // that the player was too poor.
    player->SetCoinsCount(1000);
    PopUpsController::CreateWindow(BoosterShopWindowTemplate(boosters[0]));
    Seconds(0.5f);
    auto* shop = Open<BoosterShopWindowController>();
    ASSERT_NE(shop, nullptr);
    Tap(ButtonNamed(shop, "CloseButton"));
    Seconds(0.5f);
    EXPECT_EQ(Open<BoosterShopWindowController>(), nullptr);
    EXPECT_EQ(player->Coins(), 1000);
    EXPECT_EQ(boosters[0]->Count(), 0);
}

TEST_F(BoostUiTest, AShopLeftOpenAfterTheBoostersWentBuysNothing) {
    player->SetCoinsCount(1000);
    PopUpsController::CreateWindow(BoosterShopWindowTemplate(boosters[0]));
    Seconds(0.5f);
    auto* shop = Open<BoosterShopWindowController>();
    ASSERT_NE(shop, nullptr);
    // The open window still carries the id of a booster that is no longer registered. The purchase
    // has to stop before any coins are taken, although 1000 would cover the price.
    Booster::ClearAll();
    Tap(ButtonNamed(shop, "BuyButton"));
    EXPECT_EQ(player->Coins(), 1000);
}

}  // namespace
}  // namespace qv::testing_boostui
