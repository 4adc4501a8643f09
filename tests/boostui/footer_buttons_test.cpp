// The footer's booster buttons: the counter, loading and cancelling a booster by pressing, the
// shop at none owned, and the layout clear of the launcher.

#include <gtest/gtest.h>

#include "boostui_fixture.h"
#include "platform/ui/rect_transform.h"

namespace qv::testing_boostui {
namespace {

// Presses the footer's buttons and checks what a player would see: the counter text, the ring
// around the loaded booster, the shop window and the place of each button on the screen. One press
// handler covers several outcomes, depending on the owned count, the booster already loaded, the
// current level and whether the footer is enabled. Most tests set counts first and then build the
// footer, so the buttons start from existing values.
TEST_F(BoostUiTest, TheCounterShowsPlusAtNoneAndFollowsTheCount) {
    boosters[1]->SetCount(3);
    BuildFooter();
    EXPECT_EQ(Counter(boosters[0]), "+");
    EXPECT_EQ(Counter(boosters[1]), "3");
    struct Case {
        int count;
        const char* shown;
    };
    // The footer already exists here, so each count must reach the label through a change notice.
    // Going from 12 to 0 shows that the plus sign comes back after a number.
    for (Case c : {Case{1, "1"}, Case{12, "12"}, Case{0, "+"}, Case{-4, "+"}}) {
        boosters[0]->SetCount(c.count);
        EXPECT_EQ(Counter(boosters[0]), c.shown) << c.count;
    }
    EXPECT_EQ(GuiBoosterHelper::CounterString(-1), "+") << "a damaged count still reads as the shop";
}

TEST_F(BoostUiTest, APressLoadsTheBoosterAndASecondCancelsIt) {
    boosters[0]->SetCount(2);
    boosters[1]->SetCount(1);
    BuildFooter();
    int activates = 0, deactivates = 0;
    // Both listeners are on the first button only, so the press on the second one shows up here as
    // one deactivation.
    ButtonOf(boosters[0])->ActivateEvent.Add([&] { ++activates; });
    ButtonOf(boosters[0])->DeActivateEvent.Add([&] { ++deactivates; });

    Press(boosters[0]);
    EXPECT_EQ(Booster::ActiveBooster(), boosters[0]);
    EXPECT_TRUE(Ringed(boosters[0]));
    EXPECT_EQ(activates, 1);

    Press(boosters[1]);
    EXPECT_EQ(Booster::ActiveBooster(), boosters[1]) << "another button replaces the loaded booster";
    EXPECT_FALSE(Ringed(boosters[0]));
    EXPECT_TRUE(Ringed(boosters[1]));
    EXPECT_EQ(deactivates, 1);

    Press(boosters[1]);
    EXPECT_EQ(Booster::ActiveBooster(), nullptr);
    EXPECT_FALSE(Ringed(boosters[1]));
    // Counts drop when a booster is shot, not when it is loaded, so both still have their starting
    // values.
    EXPECT_EQ(boosters[0]->Count(), 2) << "loading and cancelling spends nothing";
    EXPECT_EQ(boosters[1]->Count(), 1);
}

TEST_F(BoostUiTest, OutsideTheShootingStateTheButtonsDoNothing) {
    boosters[0]->SetCount(1);
    BuildFooter();
    hud.footer->SetControlActivity(false);
    Press(boosters[0]);
    EXPECT_EQ(Booster::ActiveBooster(), nullptr);
    // Enabling the footer again is enough; the press ignored earlier is not replayed, and a new
    // one is needed.
    hud.footer->SetControlActivity(true);
    Press(boosters[0]);
    EXPECT_EQ(Booster::ActiveBooster(), boosters[0]);
}

TEST_F(BoostUiTest, WithNoneOwnedTheButtonOpensTheShopOnlyFromTheBoosterLevel) {
    BuildFooter();
    // Goes one below the limit and then exactly onto it, which shows that the first booster level
    // itself is included.
    MatchPlayer::CurrentLevel() = Booster::kFirstBoosterLevel - 1;
    Press(boosters[0]);
    Seconds(0.5f);
    EXPECT_EQ(Open<BoosterShopWindowController>(), nullptr) << "early levels: the button does nothing";

    MatchPlayer::CurrentLevel() = Booster::kFirstBoosterLevel;
    Press(boosters[0]);
    Seconds(0.5f);
    auto* shop = Open<BoosterShopWindowController>();
    ASSERT_NE(shop, nullptr);
    // The shop must be tied to the button that was pressed, and opening it must not load a booster
    // that is not owned.
    EXPECT_EQ(shop->boosterId, boosters[0]->ID());
    EXPECT_EQ(Booster::ActiveBooster(), nullptr);
}

TEST_F(BoostUiTest, TheButtonsSitInTheBottomLeftCornerWithoutOverlapping) {
    // A fresh catalog: one numbered already keeps its numbers.
    auto kinds = catalog->boosterObjects;
    // Two kinds from the fixture plus these five make the seven checked below.
    for (int i = 0; i < 5; ++i)
        kinds.push_back(Kind("Extra" + std::to_string(i), "BlastBallFunc", "booster_blast"));
    catalog = std::make_shared<GameObjectsSet>();
    catalog->boosterObjects = kinds;
    boosters = Booster::FromCatalog(*catalog);
    ASSERT_EQ(boosters.size(), 7u) << "as many as the shipped catalog";
    BuildFooter();
    std::vector<Rect> rects;
    for (Booster* b : boosters) {
        GuiBoosterHelper* h = ButtonOf(b);
        ASSERT_NE(h, nullptr);
        rects.push_back(h->button->rectTransform().ScreenRect());
    }
    // The next bubble starts about a quarter of the way across; the launcher's slot above 75 units.
    const float scale = static_cast<float>(rt.GetScreen().width) / 540.0f;
    // The limits are given for a layout 540 units wide and scaled to the screen: at 1080 pixels
    // the scale is 2, so the buttons must end by 280 across and 150 in height.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_LE(rects[i].xMax(), 140.0f * scale) << i;
        EXPECT_LE(rects[i].yMax(), 75.0f * scale) << i;
        EXPECT_GE(rects[i].xMin(), 0.0f) << i;
        EXPECT_GE(rects[i].yMin(), 0.0f) << i;
        // Starting at i + 1 visits each pair once, 21 pairs for seven buttons.
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_EQ(Rect::Intersect(rects[i], rects[j]).width, 0.0f) << i << " and " << j;
    }
}

}  // namespace
}  // namespace qv::testing_boostui
