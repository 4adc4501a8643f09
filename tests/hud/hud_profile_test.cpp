// The displays that follow the profile and the win controller, on the real board of a tiny level.

#include <gtest/gtest.h>

#include <string>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/game_objects_set.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/coins_gui_controller.h"
#include "presentation/hud/footer_gui_controller.h"
#include "presentation/hud/gui_object_target_helper.h"
#include "presentation/hud/header_gui_controller.h"
#include "presentation/hud/level_hud_setup.h"
#include "presentation/hud/life_gui_controller.h"
#include "presentation/hud/moves_gui_controller.h"
#include "presentation/hud/p_slider.h"
#include "tests/presentation/hud_fixture.h"

namespace qv::testing_hud {
namespace {

// Runs the coin, life and level displays against the fixture's profile, win controller and board,
// and checks the text, fill and active state they end up with. A test builds its display, lets
// frames pass so that it can start, changes the profile or the win controller through their own
// methods and then reads the widgets back. The level tests build the HUD before they start the
// level, so the displays have to pick up a board that appears after them. The runtime, the player
// and the win controller are inherited and shared by the test and the displays.
class HudProfileTest : public HudFixture {
protected:
    // Steps in 0.05 s frames. Adding 0.5 rounds the count to the nearest whole frame, so a
    // quotient that lands just under an integer does not lose one: 0.15 s gives 3 frames.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / 0.05f + 0.5f); ++i) rt.Step(0.05f);
    }
    // The label is assigned before the first frame, so the component already has it when it
    // starts.
    CoinsGUIController& MakeCoins() {
        GameObject& g = rt.CreateObject("Coins");
        auto* c = g.AddComponent<CoinsGUIController>();
        c->balanceAmountText = rt.CreateObject("amount", &g).AddComponent<UIText>();
        rt.Step(kFrame);
        rt.Step(kFrame);
        return *c;
    }
};

TEST_F(HudProfileTest, CoinRisesCountBetweenOneAndThreeSecondsAndFallsShowAtOnce) {
    CoinsGUIController& coins = MakeCoins();
    const int start = player->Coins();
    EXPECT_EQ(coins.balanceAmountText->text, std::to_string(start));
    struct Case {
        int add;
        float seconds;
    };
    // The amounts fit a rate of 100 coins a second held between 1 and 3 seconds: 50 coins would
    // need 0.5 s and get 1, 1000 would need 10 s and get 3, and 250 take their own 2.5.
    for (Case c : {Case{50, 1.0f}, Case{1000, 3.0f}, Case{250, 2.5f}}) {
        const int before = player->Coins();
        player->AddCoins(c.add);
        // Stops 0.1 s before the expected end, where the final number must not be showing yet; the
        // 0.15 s below then end 0.05 s past it. Together the two checks pin the duration from both
        // sides.
        Seconds(c.seconds - 0.1f);
        EXPECT_NE(coins.balanceAmountText->text, std::to_string(before + c.add)) << c.add;
        Seconds(0.15f);
        EXPECT_EQ(coins.balanceAmountText->text, std::to_string(before + c.add)) << c.add;
    }
    // No frame runs between a fall and its check, so the text has to change within the setter
    // call.
    player->SetCoinsCount(10);
    EXPECT_EQ(coins.balanceAmountText->text, "10");
    player->SetCoinsCount(0);
    EXPECT_EQ(coins.balanceAmountText->text, "0");
}

TEST_F(HudProfileTest, CoinsGivenWithADelayReachTheProfileLater) {
    CoinsGUIController& coins = MakeCoins();
    const int start = player->Coins();
    coins.AddCoinsToPlayer(30, true, 0.5f);
    // 0.4 s is still short of the 0.5 s delay, and the next 0.2 s bring the total to 0.6, just
    // past it.
    Seconds(0.4f);
    EXPECT_EQ(player->Coins(), start);
    Seconds(0.2f);
    EXPECT_EQ(player->Coins(), start + 30);
}

TEST_F(HudProfileTest, CoinDisplayOutlivesTheProfile) {
    CoinsGUIController& coins = MakeCoins();
    // The profile goes first, while the display still exists. Adding coins, a frame and the
    // display's own removal must then all work without a player; the test has no expectations and
    // passes by not crashing.
    rt.DestroyImmediate(&player->gameObject());
    coins.AddCoinsToPlayer(5, false, 0.0f);
    rt.Step(kFrame);
    rt.DestroyImmediate(&coins.gameObject());
    rt.Step(kFrame);
}

TEST_F(HudProfileTest, LivesShowTheCountAndStayHiddenWithUnlimitedLives) {
    for (bool unlimited : {false, true}) {
        // Set before the display is created, so that it already holds when the display starts.
        player->gcSet->unLimited = unlimited;
        GameObject& g = rt.CreateObject("Lives");
        auto* lives = g.AddComponent<LifeGUIController>();
        lives->lifesGroup = &rt.CreateObject("group", &g);
        lives->lifesText = rt.CreateObject("count", lives->lifesGroup.Get()).AddComponent<UIText>();
        lives->timerText = rt.CreateObject("timer", lives->lifesGroup.Get()).AddComponent<UIText>();
        // A marker text: if it is still there after two frames, the display did not write to the
        // timer at all.
        lives->timerText->text = "untouched";
        rt.Step(kFrame);
        rt.Step(kFrame);
        EXPECT_EQ(lives->lifesGroup->ActiveSelf(), !unlimited);
        if (unlimited) {
            EXPECT_EQ(lives->timerText->text, "untouched");
            EXPECT_EQ(lives->lifesText->text, "");
        } else {
            EXPECT_EQ(lives->timerText->text, "00:00");
            EXPECT_EQ(lives->lifesText->text, std::to_string(player->Life()));
            // Again without a frame in between, so the count has to follow the profile's change
            // directly.
            player->SetLifesCount(2);
            EXPECT_EQ(lives->lifesText->text, "2");
        }
        // Removes the first display at once, so that it does not react to the second pass.
        rt.DestroyImmediate(&g);
    }
    // Fractions are cut and not rounded (59.7 gives 59), a negative second part becomes 00, and
    // the first part may exceed 59, so 120 stays 120.
    EXPECT_EQ(LifeGUIController::TwoPart(5.0f, 59.7f), "05:59");
    EXPECT_EQ(LifeGUIController::TwoPart(120.0f, -1.0f), "120:00");
}

TEST_F(HudProfileTest, LevelHudFollowsScoreMovesAndTarget) {
    LevelHud hud = BuildLevelHud(rt, player, win);
    StartLevel(Moves(kPopAll, 0, 20), kBoard);
    rt.Step(kFrame);
    EXPECT_EQ(hud.moves->countText->text, "20");
    EXPECT_EQ(hud.moves->captionText->text, "Moves");
    ASSERT_NE(hud.target->GameTargetShown(), nullptr);
    EXPECT_TRUE(hud.target->gameObject().ActiveSelf());

    // A score of 120 against an average of 100 is a share of 1.2, which the strip holds at 1. The
    // 0.6 s leave time for the counter, the strip and the third star to finish.
    player->SetAverageScore(100);
    player->AddScore(120);
    Seconds(0.6f);
    EXPECT_EQ(hud.header->ScoreCount->text, "120");
    EXPECT_FLOAT_EQ(hud.header->ScoreSlider->FillAmount(), 1.0f);
    EXPECT_TRUE(hud.header->fullStar_3);
    // Calls the shot handler directly in place of a real shot; one move is spent and the label
    // goes from 20 to 19 without a frame.
    win->ShootEventHandler();
    EXPECT_EQ(hud.moves->countText->text, "19");

    // The button is added after the HUD was built, so switching the activity has to look for
    // buttons at the time of the call and not use a list made earlier.
    auto* button = rt.CreateObject("b", &hud.header->gameObject()).AddComponent<Button>();
    hud.HeaderActivity()->SetControlActivity(false);
    EXPECT_FALSE(button->interactable);
}

TEST_F(HudProfileTest, TimedLevelShowsTheTimeLeft) {
    LevelHud hud = BuildLevelHud(rt, player, win);
    StartLevel(Timed(kPopAll, 0, 65), kBoard);
    rt.Step(kFrame);
    EXPECT_EQ(hud.moves->captionText->text, "Time");
    // 65 seconds give 1:05. The minutes are not padded here, unlike in the lives timer, and a
    // negative time shows as 0:00.
    EXPECT_EQ(hud.moves->countText->text, "1:05");
    EXPECT_EQ(MovesGUIController::FormatTime(-3), "0:00");
}

TEST_F(HudProfileTest, LevelHudOutlivesProfileBoardAndWinController) {
    LevelHud hud = BuildLevelHud(rt, player, win);
    StartLevel(Moves(kPopAll, 0, 20), kBoard);
    rt.Step(kFrame);
    // Taken while the HUD is still listening, so the count includes its handler.
    const std::size_t scoreBefore = player->ChangeScoreEvent.Count();
    rt.Destroy(&board->gameObject());
    rt.Destroy(&win->gameObject());
    // A frame runs after the board and the win controller are destroyed and while the HUD still
    // exists, so its update has to cope without them.
    rt.Step(kFrame);
    rt.DestroyImmediate(&hud.canvas->gameObject());
    // Exactly one handler fewer: the HUD took its own off the score event. One left behind would
    // be called on a destroyed display at the next score change.
    EXPECT_EQ(player->ChangeScoreEvent.Count(), scoreBefore - 1);
    rt.Step(kFrame);
}

TEST_F(HudProfileTest, FooterMakesOneButtonPerBoosterOnceTheBoardExists) {
    auto catalog = std::make_shared<GameObjectsSet>();
    for (const char* name : {"blast", "rainbow"}) {
        BoosterKind k;
        k.name = name;
        catalog->boosterObjects.emplace_back(k);
    }
    // An empty catalog entry, which must be skipped: the list of made buttons below holds just the
    // two names.
    catalog->boosterObjects.emplace_back(std::nullopt);
    LevelHudSettings settings;
    settings.goSet = catalog;
    std::vector<std::string> made;
    Runtime* runtime = &rt;
    // Records every request, so that the test can tell how often and for which boosters buttons
    // were asked for.
    settings.createBoosterButton = [&made, runtime](const BoosterKind& k, GameObject& parent) -> GameObject* {
        made.push_back(k.name);
        GameObject& b = runtime->CreateObject(k.name, &parent);
        b.AddComponent<Button>();
        return &b;
    };
    LevelHud hud = BuildLevelHud(rt, player, win, settings);
    rt.Step(kFrame);
    EXPECT_TRUE(made.empty()) << "waits for the board";
    StartLevel(Moves(kPopAll, 0, 20), kBoard);
    rt.Step(kFrame);
    EXPECT_EQ(made, (std::vector<std::string>{"blast", "rainbow"}));
    // Building the panel again asks for two more buttons, four in all, yet the parent holds two
    // children with no frame in between.
    hud.footer->CreateBoostersPanel();
    EXPECT_EQ(made.size(), 4u);
    EXPECT_EQ(hud.footer->BoostersParent->ChildCount(), 2u) << "the old buttons are gone at once";
    hud.FooterActivity()->SetControlActivity(false);
    for (Button* b : hud.footer->gameObject().GetComponentsInChildren<Button>(true))
        EXPECT_FALSE(b->interactable);
}

}  // namespace
}  // namespace qv::testing_hud
