// The life shop as a player meets it: one at a time, nothing to buy while the lives are full, no
// coins spent without a question, and what went wrong stays until it has been read.
#include "tests/assembled/assembled_game.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "presentation/popups/pop_ups_controller.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

class LifeShop : public AssembledGame {
protected:
    bool ShopUp() { return Window("lifeshop") && Window("lifeshop")->IsVisible(); }
    int Shops() {
        int n = 0;
        for (PopUpsController* w : rt().FindObjectsOfType<PopUpsController>())
            n += w->description == "lifeshop" && !w->gameObject().IsDestroying();
        return n;
    }
    bool Pressable(const std::string& name) {
        GameObject* go = Find(name);
        return go && go->GetComponent<Button>()->IsInteractable();
    }
};

TEST_F(LifeShop, WithFullLivesThereIsNothingToBuy) {
    SetPref(ProfileKeys::kLife, 5);
    SetPref(ProfileKeys::kCoins, 1000);
    OpenMap();
    const int coins = Pref(ProfileKeys::kCoins);  // with the daily reward's
    Click("MoreLifes");
    ClickAt(ScreenPointOf("MoreLifes"));  // a second tap while it slides in
    ASSERT_TRUE(RunUntil([&] { return ShopUp(); }));
    EXPECT_EQ(Shops(), 1);
    EXPECT_FALSE(Pressable("LifeShopWindow/BuyButton"));
    EXPECT_FALSE(Pressable("LifeShopWindow/VideoButton"));
    Press(Key::Enter);
    Seconds(2.0f);
    EXPECT_EQ(Pref(ProfileKeys::kCoins), coins);
    EXPECT_EQ(Shops(), 1);
}

TEST_F(LifeShop, AFailedPurchaseSaysWhyUntilReadAndKeepsOneShop) {
    SetPref(ProfileKeys::kLife, 2);
    SetPref(ProfileKeys::kCoins, 100);
    OpenMap();
    const int coins = Pref(ProfileKeys::kCoins);  // with the daily reward's, still too few
    ASSERT_LT(coins, 250);
    Click("MoreLifes");
    ASSERT_TRUE(RunUntil([&] { return ShopUp(); }));
    ASSERT_TRUE(Pressable("LifeShopWindow/BuyButton"));
    Click("LifeShopWindow/BuyButton");
    ASSERT_TRUE(RunUntil([&] { return Window("message") && Window("message")->IsVisible(); }));
    Click("MessageWindow/YesButton");  // yes, buy
    ASSERT_TRUE(
        RunUntil([&] { return TextsOf("MessageWindow").find("You have no coins.") != std::string::npos; }));
    Seconds(5.0f);
    EXPECT_NE(TextsOf("MessageWindow").find("You have no coins."), std::string::npos)
        << "the message went by itself";
    Press(Key::Enter);
    Seconds(2.0f);
    EXPECT_FALSE(Shows("MessageWindow"));
    EXPECT_EQ(Shops(), 1);
    EXPECT_EQ(Pref(ProfileKeys::kLife), 2);
    EXPECT_EQ(Pref(ProfileKeys::kCoins), coins);
}

TEST_F(LifeShop, NoKeySpendsCoinsWithoutAQuestion) {
    SetPref(ProfileKeys::kLife, 0);
    SetPref(ProfileKeys::kCoins, 1000);
    OpenMap();
    const int coins = Pref(ProfileKeys::kCoins);
    Press(Key::Enter);  // "Play N" without a life
    ASSERT_TRUE(RunUntil([&] { return Window("message") && Window("message")->IsVisible(); }));
    Press(Key::Enter);  // OK
    ASSERT_TRUE(RunUntil([&] { return ShopUp(); }));
    Press(Key::Enter);  // the shop's main choice: it asks
    Seconds(1.0f);
    EXPECT_EQ(Pref(ProfileKeys::kCoins), coins);
    EXPECT_NE(TextsOf("MessageWindow").find("250 coins"), std::string::npos);
    Press(Key::Escape);  // no
    Seconds(1.0f);
    EXPECT_EQ(Pref(ProfileKeys::kCoins), coins);
    Press(Key::Enter);
    Seconds(1.0f);
    Press(Key::Enter);  // yes
    Seconds(1.0f);
    EXPECT_EQ(Pref(ProfileKeys::kCoins), coins - 250);
    EXPECT_EQ(Pref(ProfileKeys::kLife), 1);
}

}  // namespace
}  // namespace qv::assembled
