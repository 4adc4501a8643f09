/*
 * Runs the map's meta-game as InstallMapMetaGame builds it: taps, direct calls and simulated time
 * go in, and windows, captions, coins, logged events and stored keys are checked. A test that
 * needs stored progress writes it before OpenMap, which creates the profile, the canvases and the
 * pop-up controller, installs the game and runs one frame. Windows open and close over time, so
 * the tests let some time pass before they look for one.
 */
#include <algorithm>

#include "levelplay/board/game_events.h"
#include "meta_fixture.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/meta/achievements_line.h"
#include "presentation/meta/chest_windows.h"
#include "presentation/meta/daily_reward_gui.h"
#include "presentation/meta/map_meta_setup.h"
#include "presentation/meta/meta_windows.h"
#include "presentation/meta/quest_list.h"
#include "presentation/meta/score_ui.h"
#include "presentation/meta/timer.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/warning_mess_controller.h"
#include "presentation/windows/window_templates.h"
#include "progression/chests/star_chest_controller.h"
#include "progression/chests/timed_reward.h"
#include "progression/daily/daily_reward_controller.h"
#include "progression/leaderboard/score_manager.h"
#include "progression/quests/achievement.h"
#include "progression/quests/achievements_controller.h"

namespace qv {
namespace {

using meta_testing::MetaTest;

class MapMetaTest : public MetaTest {
protected:
    // The base setup comes first; the event system is then in the scene before any button is
    // built, ready to turn pointer input into clicks.
    void SetUp() override {
        MetaTest::SetUp();
        rt.CreateObject("EventSystem").AddComponent<UIEventSystem>();
    }

    // The map as the scene would build it; the store is prepared before.
    MapMetaGame OpenMap(bool dailyFromZero = false) {
        profile = &MakeProfile();
        Canvas& popups = CreateCanvas(rt, "PopUpsCanvas", 50);
        gui = popups.gameObject().AddComponent<GuiController>();
        gui->messageTemplate = MessageWindowTemplate();
        Canvas& map = CreateCanvas(rt, "MapCanvas", 0);
        MapMetaContext c{&rt, &map, gui, profile, &analytics, {}};
        // The option has to be in the context before the install call, which builds the daily
        // reward from it.
        c.settings.dailyStartFromZero = dailyFromZero;
        MapMetaGame game = InstallMapMetaGame(c);
        Frame();
        return game;
    }
    template <class W>
    W* Window() {
        // Matches by dynamic type and takes the first hit. Null is how the tests see that a window
        // is not open.
        for (PopUpsController* p : gui->GetAllPopUps())
            if (auto* w = dynamic_cast<W*>(p)) return w;
        return nullptr;
    }
    // Presses at the button's centre in one frame and releases there in the next, so the click
    // goes through the event system like a real one. The assertion ends only this helper, so a
    // test runs on after a null button.
    void Tap(Button* b) {
        ASSERT_NE(b, nullptr);
        Vector2 at = b->rectTransform().ScreenRect().Center();
        rt.GetInput().SetPointer(true, at);
        Frame();
        rt.GetInput().SetPointer(false, at);
        Frame();
    }
    // A missing child or component gives null, which Tap then reports as a failure.
    static Button* ButtonNamed(GameObject& root, const std::string& name) {
        GameObject* g = root.FindChild(name);
        return g ? g->GetComponent<Button>() : nullptr;
    }

    MatchPlayer* profile = nullptr;
    GuiController* gui = nullptr;
};

TEST_F(MapMetaTest, FirstRunOffersDayOneAndItsClaimPaysOnce) {
    MapMetaGame game = OpenMap(true);
    Seconds(1.0f);
    // The window opens by itself between one and two seconds after the start, so it is looked for
    // on both sides of that moment.
    EXPECT_EQ(Window<DailyRewardPU>(), nullptr);
    Seconds(1.0f);
    auto* w = Window<DailyRewardPU>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->dailyRewardLines.size(), 7u);
    EXPECT_TRUE(w->dailyRewardLines[0]->currentDayImage->ActiveSelf());
    EXPECT_FALSE(w->dailyRewardLines[1]->currentDayImage->ActiveSelf());
    EXPECT_EQ(Prefs().GetInt("nextrewarddaytarrows"), 1);

    const int coins = profile->Coins();
    // Tapped rather than called, so the check covers the layout and the hit test as well as the
    // payment.
    Tap(ButtonNamed(w->gameObject(), "ClaimButton"));
    EXPECT_EQ(profile->Coins(), coins + 50);
    EXPECT_EQ(
        std::count(analytics.names.begin(), analytics.names.end(), "Daily_Reward_Claim type=ClaimReward"), 1);
    Seconds(0.5f);
    EXPECT_EQ(Window<DailyRewardPU>(), nullptr);

    // Opened again the same day, the window only closes.
    Tap(game.dailyButton);
    Seconds(0.5f);
    auto* again = Window<DailyRewardPU>();
    ASSERT_NE(again, nullptr);
    Tap(ButtonNamed(again->gameObject(), "ClaimButton"));
    EXPECT_EQ(profile->Coins(), coins + 50);
    Seconds(0.5f);
    EXPECT_EQ(Window<DailyRewardPU>(), nullptr);
}

TEST_F(MapMetaTest, DayNineShowsTheThirdLineOrTheLast) {
    MapMetaGame game = OpenMap();
    for (bool repeating : {true, false}) {
        SCOPED_TRACE(repeating);
        game.daily->repeatingReward = repeating;
        game.daily->SetNextRewardDay(9);
        // Makes day 9 due at once instead of running the clock through the period.
        game.daily->NextDayTest();
        PopUpsController* w = gui->ShowPopUp(DailyRewardWindowTemplate());
        auto* pu = dynamic_cast<DailyRewardPU*>(w);
        ASSERT_NE(pu, nullptr);
        // Day 9 over seven lines is index 9 - 7 = 2 when the list repeats, and the last index 6
        // when it does not.
        const int due = repeating ? 2 : 6;
        EXPECT_EQ(pu->currLine.Get(), pu->dailyRewardLines[due].Get());
        // Lines before the due one are marked as received, the due one as current, and later ones
        // carry neither mark.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(pu->dailyRewardLines[i]->rewardReceivedImage->ActiveSelf(), i < due) << i;
            EXPECT_EQ(pu->dailyRewardLines[i]->currentDayImage->ActiveSelf(), i == due) << i;
        }
        // The closing window gets half a second to leave before the next pass opens another.
        pu->CloseWindow();
        Seconds(0.5f);
    }
}

TEST_F(MapMetaTest, QuestListBadgeAndClaimingTwice) {
    MapMetaGame game = OpenMap();
    Tap(game.questsButton);
    Seconds(0.5f);
    auto* w = Window<AchievementsPU>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->achievementsLines.size(), 5u);
    EXPECT_FALSE(w->scrollFlag->ActiveSelf());
    EXPECT_FALSE(w->timerText->text.empty());

    AchievementsLine* line = w->achievementsLines.front().Get();
    Achievement* quest = line->achievement.Get();
    GameObject* badge = game.questsButton->gameObject().FindChild("Badge");
    EXPECT_FALSE(badge->ActiveSelf());
    while (!quest->TargetAchieved()) quest->IncCurrentCount();
    // The badge and the line are checked a frame later, once they have had the chance to follow
    // the new count.
    Frame();
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_TRUE(line->getButton->ActiveSelf());
    // At the target the get button shows and the reward group does not; after the claim below both
    // are hidden.
    EXPECT_FALSE(line->rewardGroup->ActiveSelf());
    EXPECT_EQ(line->countText->text,
              std::to_string(quest->targetCount) + "/" + std::to_string(quest->targetCount));

    int rewards = 0;
    quest->RewardReceivedEvent.Add([&] { ++rewards; });
    // Called directly, because the button is hidden after the first claim and could not be tapped
    // again. The second call must find the reward taken and raise no event.
    line->GetButton_Click();
    line->GetButton_Click();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_FALSE(line->getButton->ActiveSelf());
    EXPECT_FALSE(line->rewardGroup->ActiveSelf());
}

TEST_F(MapMetaTest, ClaimingTheWholeListOpensTheQuestChest) {
    MapMetaGame game = OpenMap();
    // A copy of the list, so the loop keeps its five quests even if a claim changes the manager's
    // own list.
    const auto list = game.quests->Achievements();
    ASSERT_EQ(list.size(), 5u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        while (!list[i]->TargetAchieved()) list[i]->IncCurrentCount();
        list[i]->OnGetRewardEvent();
        Seconds(0.5f);
        // The chest window must be missing after each of the first four claims and present after
        // the fifth.
        EXPECT_EQ(Window<QuestChestWindowController>() != nullptr, i + 1 == list.size()) << i;
    }
}

TEST_F(MapMetaTest, RenewAsksFirstAndSwapsOnYes) {
    MapMetaGame game = OpenMap();
    Tap(game.questsButton);
    Seconds(0.5f);
    auto* w = Window<AchievementsPU>();
    ASSERT_NE(w, nullptr);
    Achievement* old = w->achievementsLines.front()->achievement.Get();
    w->achievementsLines.front()->RenewButton_Click();
    Seconds(0.5f);
    auto* question = Window<WarningMessController>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Caption(), "Are you sure?");
    // Logged when the question is asked, before the answer, so a question answered with no is
    // counted too.
    EXPECT_EQ(std::count(analytics.names.begin(), analytics.names.end(), "Replace_Quest type=ReplaceQuest"),
              1);
    question->Yes_Click();
    Seconds(0.5f);
    const auto& list = game.quests->Achievements();
    EXPECT_EQ(std::find(list.begin(), list.end(), old), list.end());
    // The replaced quest leaves the list and stops, but its object has to outlive the swap for
    // this check to read it.
    EXPECT_FALSE(old->IsStarted());
    // The open window still has five lines, so the new quest has filled the place of the old one.
    ASSERT_EQ(w->achievementsLines.size(), 5u);
}

TEST_F(MapMetaTest, StarChestShowsCappedCaptionOpensItselfAndEmpties) {
    // Five above the target of 30, to show that the caption does not print the stored number as it
    // is.
    Prefs().SetInt("cheststarsforest", 35);
    MapMetaGame game = OpenMap();
    Frame();
    UIText* caption = game.starChestButton->gameObject().FindChild("Caption")->GetComponent<UIText>();
    EXPECT_EQ(caption->text, "30/30");
    EXPECT_TRUE(game.starChestButton->gameObject().FindChild("Badge")->ActiveSelf());
    // A full chest opens its window without a tap within this time.
    Seconds(1.5f);
    auto* w = Window<StarChestWindowController>();
    ASSERT_NE(w, nullptr);
    const int coins = profile->Coins();
    w->Open_Click();
    // The click itself empties the chest, before the opening has been shown to its end, so closing
    // the game meanwhile leaves no full chest to open again.
    EXPECT_EQ(Prefs().GetInt("cheststarsforest"), 0);
    // These 7 s and the 4 s below make 11 s, past the 8.5 + 1.5 = 10 s of the longest opening.
    Seconds(7.0f);
    EXPECT_GT(profile->Coins(), coins);
    // The longest line shows three items for 8.5 s; the window closes 1.5 s after.
    Seconds(4.0f);
    EXPECT_EQ(Window<StarChestWindowController>(), nullptr);
    EXPECT_EQ(caption->text, "0/30");
}

TEST_F(MapMetaTest, FreshLevelChestCaptionAndClickEvent) {
    MapMetaGame game = OpenMap();
    Frame();
    UIText* caption = game.levelChestButton->gameObject().FindChild("Caption")->GetComponent<UIText>();
    EXPECT_EQ(caption->text, "Level 20");
    // The target of 20 is not reached, so the click opens no window, yet it is still logged.
    game.levelChestButton->onClick();
    Seconds(0.5f);
    EXPECT_EQ(Window<LevelChestWindowController>(), nullptr);
    EXPECT_EQ(std::count(analytics.names.begin(), analytics.names.end(),
                         "Level_Chest_Enter LevelChestEnter=EnteredChest"),
              1);
}

TEST_F(MapMetaTest, TimedRewardIsReadyAtOnceAndPaysRankTwo) {
    MapMetaGame game = OpenMap();
    Frame();
    // A fresh store holds no claim, so there is no first day to wait through.
    EXPECT_TRUE(game.timedRewardButton->interactable);
    EXPECT_EQ(game.timedReward->Timer1->text, "Claim Reward");

    *game.scores = ScoreManager{};
    // The player's 100 lies between 300 and 50, which makes rank 2 certain; the filled board would
    // give a random place.
    game.scores->AddScore({"YOU", 100});
    game.scores->AddScore({"Mirela", 300});
    game.scores->AddScore({"Tiren", 50});
    const int coins = profile->Coins();
    Tap(game.timedRewardButton);
    EXPECT_EQ(game.timedReward->LastRank(), 2);
    EXPECT_EQ(profile->Coins(), coins + 500);
    EXPECT_TRUE(profile->HasInfiniteLife());
    // Some simulated time may pass after the grant, hence the tolerance of 5 s on 10,800 s.
    EXPECT_NEAR(profile->GetInfLifeTimeRest().TotalSeconds(), 3 * 3600.0, 5.0);
    for (int id : {300000, 300001, 300002})
        EXPECT_EQ(Prefs().GetInt("booster_id_" + std::to_string(id)), 2) << id;
    EXPECT_TRUE(game.timedReward->Panel2->ActiveSelf());
    EXPECT_FALSE(game.timedRewardButton->interactable);
    // The claim time is stored as text in ticks and must match the one in memory, or the wait
    // would change at the next start.
    EXPECT_EQ(TimedReward::ParseTicks(Prefs().GetString("ColectStars")), game.timedReward->LastChestOpen);
    Frame();
    // Just under 24 hours are left. Only the first eight characters are compared, because the
    // seconds depend on the frames run since the claim.
    EXPECT_EQ(game.timedReward->Timer1->text.substr(0, 8), "23h 59m ");

    // A press on the disabled button pays nothing; a day later the reward is back.
    game.timedReward->ClaimReward();
    EXPECT_EQ(profile->Coins(), coins + 500);
    // A minute more than the 24-hour wait, so the check does not fall on its very end.
    Run(24 * 3600.0 + 60, 600);
    EXPECT_TRUE(game.timedRewardButton->interactable);
}

TEST_F(MapMetaTest, LeaderboardMarksThePlayerAndBoxesOnlyTheTopTen) {
    for (int level = 0; level < 10; ++level)
        Prefs().SetInt(std::to_string(level) + "qvbubbles_levelstars", 3);
    // With level 9 as the last passed one all ten levels count, and the score is 10 * 3 * 33 =
    // 990.
    Prefs().SetInt("qvbubbles_toppassedlevel", 9);
    MapMetaGame game = OpenMap();
    Tap(game.leaderboardButton);
    Seconds(0.5f);
    ScoreUI* board = rt.FindObjectOfType<ScoreUI>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->PrviVrednost, 990);
    // The player and 98 opponents.
    ASSERT_EQ(board->Rows().size(), 99u);
    int red = 0;
    for (std::size_t i = 0; i < board->Rows().size(); ++i) {
        RowUI* row = board->Rows()[i].Get();
        EXPECT_EQ(row->rank->text, std::to_string(i + 1));
        const bool you = row->name->text == "YOU";
        // The bool adds 1 for the player's row, so the final count of 1 proves that there is
        // exactly one.
        red += you;
        // Only the red channel is compared.
        EXPECT_EQ(row->name->color.r, you ? ScoreUI::kPlayerColor.r : ScoreUI::kOpponentColor.r);
        auto* prize = row->gameObject().GetComponentInChildren<CkeckPrize>(true);
        ASSERT_NE(prize, nullptr);
        // Indices 0 to 9 are ranks 1 to 10, the places that show a prize box.
        EXPECT_EQ(prize->NormalBox->gameObject().ActiveSelf(), i < 10) << i;
        if (i == 0) {
            EXPECT_EQ(prize->NormalBox->sprite, board->FirstPrize);
        }
    }
    EXPECT_EQ(red, 1);
    EXPECT_EQ(game.scores->sd.scores.size(), 99u);  // the timed reward ranks on the list shown
}

}  // namespace
}  // namespace qv
