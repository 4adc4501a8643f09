// The level windows on the real board, win controller and profile: the victory window's
// interstitials, stars and next level, and the almost-lost offers paid, refused or watched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelplay/result/win_controller.h"
#include "platform/ads.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/warning_mess_controller.h"
#include "presentation/windows/almost_window_controller.h"
#include "presentation/windows/almoust_window_controller_video.h"
#include "presentation/windows/level_windows_setup.h"
#include "presentation/windows/loss_window_controller.h"
#include "presentation/windows/mission_window_controller.h"
#include "presentation/windows/shop_life_window_controller.h"
#include "presentation/windows/victory_window_controller.h"
#include "progression/analytics_log.h"
#include "progression/map/scene_curve.h"
#include "tests/presentation/hud_fixture.h"

namespace qv {
namespace {

// An advertising service whose videos succeed or fail as the test says.
struct ScriptedAds final : IAdsService {
    // Callbacks run inside the Show call itself, so tests can check the outcome on the next line
    // without stepping the runtime.
    bool videoSucceeds = true;
    int interstitials = 0;
    std::vector<std::string> videos;
    void ShowInterstitial(AdCallbacks c) override {
        ++interstitials;
        if (c.opened) c.opened();
        if (c.closed) c.closed();
    }
    void ShowRewardedVideo(const std::string& slot, AdCallbacks c, RewardCallback reward) override {
        videos.push_back(slot);
        // A video that works calls opened, reward(true) and closed in that order. A failed one
        // calls just reward(false), so a window has to learn of the failure from the reward
        // callback.
        if (videoSucceeds && c.opened) c.opened();
        if (reward) reward(videoSucceeds);
        if (videoSucceeds && c.closed) c.closed();
    }
};

struct RecordingAnalytics final : IAnalyticsLog {
    std::vector<std::string> events;
    void LogEvent(const std::string& name, const Parameters& p) override {
        // Keeps the first parameter alone, as in "LevelStart:Value=2"; an event without parameters
        // is recorded by its bare name.
        events.push_back(name + (p.empty() ? "" : ":" + p[0].first + "=" + p[0].second));
    }
};

class LevelWindowsTest : public testing_hud::HudFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the settings below take its player and win
        // controller.
        HudFixture::SetUp();
        LevelWindowsSettings s;
        s.player = player;
        s.winController = win;
        s.ads = &ads;
        s.analytics = &analytics;
        s.loadScene = [this](int index) { loaded.push_back(index); };
        s.almost = almost;
        windows = InstallLevelWindows(rt, s);
    }
    // The board on a one-move level whose last shot misses, with the real windows.
    void PlayToTheLastMove(AlmostOfferSettings offer) {
        // The offer template is built anew from the shared context, so each test can choose its
        // own price, moves and kind of window.
        windows.context->ads = &ads;
        almostPU = AlmostWindowTemplate(windows.context, offer);
        BuildBoard(testing_hud::Moves(testing_hud::kPopAll, 1, 1), kBoard);
        // The real window list is attached after BuildBoard and before the level starts, so the
        // offer that follows the last shot opens in it.
        board->popups = windows.popups;
        RunUntilStarted();
        // Uses up the single move without winning; the half second after it lets the offer window
        // finish opening.
        Shoot();
        Seconds(0.5f);
    }
    void Seconds(float s) {
        // Steps whole frames, so the time that passes can run slightly over s.
        for (float t = 0; t < s; t += kFrame) rt.Step(kFrame);
    }
    template <class W>
    W* Open() const {
        // Searches the controller's list, which a window joins some time after it is shown. Right
        // after a show call this can therefore still return nullptr.
        for (PopUpsController* w : windows.gui->GetAllPopUps())
            if (auto* t = dynamic_cast<W*>(w)) return t;
        return nullptr;
    }
    WarningMessController* Message(const std::string& caption) const {
        // Searches the whole runtime and not the window list, and skips messages that are closing,
        // so one that has just been answered is not found again.
        for (auto* m : rt.FindObjectsOfType<WarningMessController>())
            if (m->Caption() == caption && !m->IsClosing()) return m;
        return nullptr;
    }
    VictoryWindowController* ShowVictory() {
        windows.gui->ShowPopUpByDescription("victory");
        // The window must have joined the list before Open can find it.
        Seconds(0.5f);
        return Open<VictoryWindowController>();
    }

    ScriptedAds ads;
    RecordingAnalytics analytics;
    AlmostOfferSettings almost;
    LevelWindows windows;
    std::vector<int> loaded;
};

TEST_F(LevelWindowsTest, InterstitialAfterTheFourthSeventhTenthAndEvenLevelsFromTwelve) {
    struct Case {
        int number;
        bool shows;
    };
    for (Case c : {Case{3, false}, Case{4, true}, Case{7, true}, Case{10, true}, Case{11, false},
                   Case{12, true}, Case{13, false}, Case{14, true}}) {
        // Cases use level numbers from one while the function takes an index from zero: level 12
        // is asked for as 11.
        EXPECT_EQ(VictoryWindowController::ShowsInterstitial(c.number - 1), c.shows) << c.number;
    }
    // Index 3 is the fourth level, the first one in the table with an interstitial.
    MatchPlayer::CurrentLevel() = 3;
    ASSERT_NE(ShowVictory(), nullptr);
    EXPECT_EQ(ads.interstitials, 1);
}

TEST_F(LevelWindowsTest, TwoStarsFlyInThenALaterThirdStarAlone) {
    VictoryWindowController* v = ShowVictory();
    ASSERT_NE(v, nullptr);
    // at is where the flying star is now and slot is the empty star it should land on; comparing
    // the two avoids fixed screen coordinates.
    auto at = [&](int i) { return v->stars[static_cast<std::size_t>(i)].fullStar->Position(); };
    auto slot = [&](int i) { return v->stars[static_cast<std::size_t>(i)].emptyStar->Position(); };
    auto shown = [&](int i) { return v->stars[static_cast<std::size_t>(i)].fullStar->ActiveSelf(); };
    EXPECT_FALSE(shown(0) || shown(1) || shown(2)) << "no stars yet";

    v->SetStars(2);
    EXPECT_TRUE(shown(0) && shown(1));
    EXPECT_FALSE(shown(2));
    // Samples the middle star at 0.1 s and again at 0.3 s. Both stars are switched on together,
    // but the second has not moved yet, which shows that the flights follow one another.
    Seconds(0.1f);
    Vector3 middleBefore = at(1);
    Seconds(0.2f);
    EXPECT_EQ(at(1), middleBefore) << "the middle star waits for the left one";
    Seconds(2.0f);
    for (int i : {0, 1}) {
        EXPECT_NEAR(at(i).x, slot(i).x, 0.5f) << i;
        EXPECT_NEAR(at(i).y, slot(i).y, 0.5f) << i;
    }
    EXPECT_FALSE(shown(2));

    Vector3 leftSettled = at(0);
    // Repeating the same count must not restart a flight. The step to 3 then sends off the third
    // star alone, and the left one stays exactly where it settled.
    v->SetStars(2);
    v->SetStars(3);
    EXPECT_TRUE(shown(2));
    Seconds(2.0f);
    EXPECT_NEAR(at(2).x, slot(2).x, 0.5f);
    EXPECT_NEAR(at(2).y, slot(2).y, 0.5f);
    EXPECT_EQ(at(0), leftSettled) << "a star flies once per window";
}

TEST_F(LevelWindowsTest, StarsFollowTheProfileAndTheScore) {
    VictoryWindowController* v = ShowVictory();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->levelNumberText->text, "1");
    // The window is not called directly here: changes to the player's stars and score must reach
    // it by themselves while it is open.
    player->SetStarsCount(1);
    EXPECT_TRUE(v->stars[0].isSet);
    EXPECT_FALSE(v->stars[1].isSet);
    player->SetScore(1234);
    EXPECT_EQ(v->scoreText->text, "1234");
}

TEST_F(LevelWindowsTest, NextGoesToTheFollowingLevelUntilTheLast) {
    struct Case {
        // number counts levels from one, levelAfter is the stored index from zero. Level 139 has
        // index 138 and moves on to 139; level 140 already has index 139, so the index stays and a
        // different scene is loaded.
        int number;
        int scene;
        int levelAfter;
    };
    for (Case c :
         {Case{139, LevelWindowScenes::kLevel, 139}, Case{140, LevelWindowScenes::kAfterLastLevel, 139}}) {
        SCOPED_TRACE(c.number);
        MatchPlayer::CurrentLevel() = c.number - 1;
        loaded.clear();
        VictoryWindowController* v = ShowVictory();
        ASSERT_NE(v, nullptr);
        v->Next_Click();
        EXPECT_EQ(loaded, std::vector<int>{c.scene});
        EXPECT_EQ(MatchPlayer::CurrentLevel(), c.levelAfter);
        EXPECT_TRUE(v->IsClosing());
        // Lets this window close fully, so the next round's search cannot pick up the old one.
        Seconds(0.6f);
    }
}

TEST_F(LevelWindowsTest, StarPathIsAClosedCatmullRomLoop) {
    auto* curve = rt.CreateObject("Curve").AddComponent<SceneCurve>();
    // Corners of a square with sides of 100. The loop closes back to the first handle, and the
    // length is counted in straight lines between handles: 4 x 100 = 400, although the curve
    // itself bulges.
    curve->handles = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_FLOAT_EQ(curve->Length(), 400.0f);
    EXPECT_NEAR(curve->GetPosition(0).x, 0.0f, 1e-4f);
    EXPECT_NEAR(curve->GetPosition(100).x, 100.0f, 1e-4f);
    EXPECT_NEAR(curve->GetPosition(400).y, 0.0f, 1e-4f) << "the full length ends on the first handle";
    // One full round is taken off: 500 - 400 = 100, the second handle.
    EXPECT_NEAR(curve->GetPosition(500).x, curve->GetPosition(100).x, 1e-4f) << "distances wrap";
    // Halfway along the first side the curve bulges outward below it, as Catmull-Rom does on a square.
    EXPECT_NEAR(curve->GetPosition(50).x, 50.0f, 1e-3f);
    // The Catmull-Rom midpoint weighs its four handles -1, 9, 9, -1 over 16. Their y values here
    // are 100, 0, 0 and 100, which gives -200 / 16 = -12.5.
    EXPECT_LT(curve->GetPosition(50).y, 0.0f);
}

struct OfferCase {
    bool withVideo;
    int coins;
    bool accepted;
};

class AlmostOfferTest : public LevelWindowsTest, public ::testing::WithParamInterface<OfferCase> {};

// Runs with exactly the price and with one coin less, for both kinds of offer window, so an
// off-by-one in the comparison shows up.
TEST_P(AlmostOfferTest, PaysOnlyWithEnoughCoins) {
    const OfferCase c = GetParam();
    AlmostOfferSettings offer;
    offer.withVideo = c.withVideo;
    offer.coins = 200;
    offer.moves = 5;
    PlayToTheLastMove(offer);
    // The last move is spent but the level is not yet lost: the result stays PreLoose while the
    // offer is open.
    ASSERT_EQ(win->Result(), GameResult::PreLoose);
    ASSERT_TRUE(win->Almost);
    player->SetCoinsCount(c.coins);
    // The two kinds of offer have separate window classes; the cast to their common base lets the
    // rest of the test treat them alike.
    PopUpsController* w = c.withVideo ? static_cast<PopUpsController*>(Open<AlmoustWindowControllerVideo>())
                                      : Open<AlmostWindowController>();
    ASSERT_NE(w, nullptr);
    Button* buy = w->gameObject().FindChild("BuyButton")->GetComponent<Button>();
    Vector2 at = buy->rectTransform().ScreenRect().Center();
    // Presses and releases over the button in separate frames, so the purchase goes through the
    // real input path and not a direct call.
    rt.GetInput().SetPointer(true, at);
    rt.Step(kFrame);
    rt.GetInput().SetPointer(false, at);
    rt.Step(kFrame);
    if (c.accepted) {
        // The price of 200 is taken from exactly 200 coins, and the 5 bought moves are added to
        // the 0 left.
        EXPECT_EQ(player->Coins(), 0);
        EXPECT_EQ(win->movesRest, 5);
        Seconds(0.6f);
        EXPECT_FALSE(win->Almost) << "the window has gone";
        // Closing the offer does not change the result by itself. The next shot sets it back to
        // None and uses one of the five moves, leaving 4.
        EXPECT_EQ(win->Result(), GameResult::PreLoose);
        Shoot();
        EXPECT_EQ(win->Result(), GameResult::None) << "play goes on with the bought moves";
        EXPECT_EQ(win->movesRest, 4);
    } else {
        EXPECT_EQ(player->Coins(), c.coins) << "nothing is taken";
        EXPECT_EQ(win->movesRest, 0);
        ASSERT_NE(Message("Sorry!"), nullptr);
        EXPECT_FALSE(w->IsClosing());
        // Three seconds pass without input to show that this message does not close on a timer.
        Seconds(3.0f);
        ASSERT_NE(Message("Sorry!"), nullptr) << "the message stays until the player has read it";
        Message("Sorry!")->Yes_Click();
        Seconds(1.0f);
        EXPECT_NE(Open<ShopLifeWindowController>(), nullptr) << "the coin shop follows the message";
        EXPECT_TRUE(win->Almost) << "the offer is still open";
    }
}

INSTANTIATE_TEST_SUITE_P(Prices, AlmostOfferTest,
                         ::testing::Values(OfferCase{false, 200, true}, OfferCase{false, 199, false},
                                           OfferCase{true, 200, true}, OfferCase{true, 199, false}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             // Gives names such as VideoWith199. GoogleTest needs them unique and
                             // made of letters, digits and underscores.
                             return std::string(info.param.withVideo ? "Video" : "Coins") + "With" +
                                    std::to_string(info.param.coins);
                         });

TEST_F(LevelWindowsTest, VideoGrantsMovesOnlyWhenWatched) {
    // withVideo keeps its default here, and the window found below shows that this gives the video
    // offer.
    AlmostOfferSettings offer;
    offer.moves = 5;
    PlayToTheLastMove(offer);
    auto* w = Open<AlmoustWindowControllerVideo>();
    ASSERT_NE(w, nullptr);
    // A failed video grants no moves and leaves the offer open, which is what makes the second try
    // on the same window possible.
    ads.videoSucceeds = false;
    w->Play_Click();
    EXPECT_EQ(ads.videos, std::vector<std::string>{"RV_5_Moves"});
    EXPECT_EQ(win->movesRest, 0);
    EXPECT_FALSE(w->IsClosing());
    EXPECT_NE(Message("Sorry!"), nullptr) << "the player hears the video could not be shown";

    ads.videoSucceeds = true;
    w->Play_Click();
    EXPECT_EQ(win->movesRest, 5);
    EXPECT_TRUE(w->IsClosing());
    // The reward is logged after the video that was watched, with the number of moves in the event
    // name.
    EXPECT_EQ(analytics.events.back(), "RW_Moves_5:type=Reward");
}

TEST_F(LevelWindowsTest, GivingUpEndsTheLevelAsLostWithTheFailureWindow) {
    PlayToTheLastMove({});
    auto* w = Open<AlmoustWindowControllerVideo>();
    ASSERT_NE(w, nullptr);
    // Refusing the offer settles the result at once, while the failure window needs time to
    // replace the closing one.
    w->Close_Click();
    EXPECT_EQ(win->Result(), GameResult::Loose);
    Seconds(1.0f);
    LossWindowController* loss = Open<LossWindowController>();
    ASSERT_NE(loss, nullptr) << "the board shows the failure window";
    loss->Retry_Click();
    EXPECT_EQ(loaded, std::vector<int>{LevelWindowScenes::kLevel});
}

TEST_F(LevelWindowsTest, CoinShopGivesCoinsForAWatchedVideo) {
    // Starts from a known balance, so the amount added can be checked exactly.
    player->SetCoinsCount(10);
    windows.gui->ShowPopUpByDescription("ShopLife");
    Seconds(0.5f);
    auto* shop = Open<ShopLifeWindowController>();
    ASSERT_NE(shop, nullptr);
    // A failed video must leave the balance alone; the same open shop then pays out when the video
    // works, and its coin text follows.
    ads.videoSucceeds = false;
    shop->Video_Click();
    EXPECT_EQ(player->Coins(), 10);
    ads.videoSucceeds = true;
    shop->Video_Click();
    EXPECT_EQ(player->Coins(), 10 + shop->coinsForVideo);
    EXPECT_EQ(shop->coinsText->text, std::to_string(10 + shop->coinsForVideo));
}

TEST_F(LevelWindowsTest, MissionWindowShowsTheLevelAndReportsTheStart) {
    // Index 1 is the second level: both the window's text and the logged start event use the
    // number from one, 2.
    MatchPlayer::CurrentLevel() = 1;
    PopUpsController* w = windows.gui->ShowPopUp(windows.missionWindow);
    Seconds(0.5f);
    auto* m = dynamic_cast<MissionWindowController*>(w);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->levelNumberText->text, "2");
    EXPECT_FALSE(m->nextButton->gameObject().ActiveSelf()) << "no characters to choose from";
    m->Play_Click();
    EXPECT_EQ(analytics.events.back(), "LevelStart:Value=2");
    // Play starts the level in the scene that is already loaded, so no scene change may be
    // requested.
    EXPECT_TRUE(loaded.empty());
}

}  // namespace
}  // namespace qv
