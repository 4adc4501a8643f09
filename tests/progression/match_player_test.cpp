/*
 * Checks the player's profile on three sides at once: the values in memory, the events it raises,
 * and the keys it writes to the store. A profile from AddProfile is not loaded until the next
 * step, which leaves room to set fields and add listeners, while MakeProfile hands back a loaded
 * one. A change is clamped first, and listeners hear of it when the clamped value differs from the
 * old one. Level results go by the static CurrentLevel, which tests set before passing a level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "progression/profile/board_profile.h"
#include "progression/profile/match_player.h"
#include "progression/timers/stamp_text.h"
#include "progression_fixture.h"

namespace qv {
namespace {

class MatchPlayerTest : public testing::ProgressionTest {
protected:
    // Takes the end relative to the clock's present time and stores it as stamp text, which holds
    // whole seconds.
    void StoreInfiniteLifeEnd(double secondsFromNow) {
        Prefs().SetString("qvbubbles_inflifetsend", FormatStamp(rt.Clock().Now().AddSeconds(secondsFromNow)));
    }
};

TEST_F(MatchPlayerTest, FreshStoreLoadsTheDefaultsAndWritesThem) {
    MatchPlayer& p = AddProfile();
    std::vector<int> loaded, lifeChanges;
    // The listeners are added between creation and the first step, because loading itself raises
    // these events.
    p.LoadCoinsEvent.Add([&](int c) { loaded.push_back(c); });
    p.ChangeLifeEvent.Add([&](int l) { lifeChanges.push_back(l); });
    rt.Step(0.0f);

    EXPECT_TRUE(p.Loaded());
    EXPECT_EQ(p.Coins(), 500);
    EXPECT_EQ(p.Life(), 5);
    EXPECT_EQ(p.TopPassedLevel(), -1);
    EXPECT_EQ(p.FullName(), "Good Player");
    EXPECT_EQ(p.Hardmode(), HardMode::Easy);
    EXPECT_EQ(loaded, std::vector<int>{500});
    EXPECT_EQ(lifeChanges, std::vector<int>{5});  // 0 -> 5 is a change
    // The -1 fallback tells a missing key from a stored value.
    EXPECT_EQ(Prefs().GetInt("qvbubbles_coins", -1), 500);
    EXPECT_EQ(Prefs().GetInt("qvbubbles_life", -1), 5);
    EXPECT_EQ(Prefs().GetString("qvbubbles_fullname"), "Good Player");
    // These two stay at their defaults without being written, so a missing key is normal for a new
    // player.
    EXPECT_FALSE(Prefs().HasKey("qvbubbles_toppassedlevel"));
    EXPECT_FALSE(Prefs().HasKey("qvbubbles_hardmode"));
    EXPECT_EQ(MatchPlayer::Instance(), &p);
}

TEST_F(MatchPlayerTest, StoredValuesAreLoadedAndDamagedOnesClamped) {
    Prefs().SetInt("qvbubbles_coins", -40);
    Prefs().SetInt("qvbubbles_life", 99);
    Prefs().SetInt("qvbubbles_toppassedlevel", 1);
    Prefs().SetString("qvbubbles_fullname", "Ann");
    Prefs().SetInt("0qvbubbles_levelstars", 3);
    Prefs().SetInt("0qvbubbles_levelscores", 1200);
    Prefs().SetInt("1qvbubbles_levelstars", 1);
    MatchPlayer& p = MakeProfile();
    EXPECT_EQ(p.Coins(), 0);
    // The corrected value is written back, so the damaged one does not survive the load.
    EXPECT_EQ(Prefs().GetInt("qvbubbles_coins", -1), 0);
    EXPECT_EQ(p.Life(), 5);
    EXPECT_EQ(p.TopPassedLevel(), 1);
    EXPECT_EQ(p.FullName(), "Ann");
    // The lists are filled from level 0 up to the top passed level, two entries here, and a level
    // without a stored score gets 0.
    EXPECT_EQ(p.LevelsStarsStore(), (std::vector<int>{3, 1}));
    EXPECT_EQ(p.LevelsScoresStore(), (std::vector<int>{1200, 0}));
}

TEST_F(MatchPlayerTest, AHugeStoredTopLevelIsReadAsTheLargestLevelIndex) {
    // The star and score lists grow with the top level, so an unchecked number of this size would
    // ask for billions of entries.
    Prefs().SetInt("qvbubbles_toppassedlevel", 2'000'000'000);
    MatchPlayer& p = MakeProfile();
    EXPECT_EQ(p.TopPassedLevel(), MatchPlayer::kMaxLevelIndex);
}

TEST_F(MatchPlayerTest, WithoutSavingNothingIsReadOrWritten) {
    Prefs().SetInt("qvbubbles_coins", 42);
    MatchPlayer& p = MakeProfile(false);
    // The stored 42 is ignored and the default is used.
    EXPECT_EQ(p.Coins(), 500);
    p.AddCoins(10);
    p.AddLifes(-1);
    p.SetScore(2000);
    p.PassLevel();
    EXPECT_EQ(Prefs().GetInt("qvbubbles_coins"), 42);
    EXPECT_FALSE(Prefs().HasKey("qvbubbles_life"));
    EXPECT_FALSE(Prefs().HasKey("qvbubbles_fullname"));
    EXPECT_FALSE(Prefs().HasKey("0qvbubbles_levelstars"));
    EXPECT_FALSE(Prefs().HasKey("qvbubbles_toppassedlevel"));
    EXPECT_EQ(p.LevelsStarsStore()[0], 3);  // the in-memory lists still follow
}

TEST_F(MatchPlayerTest, MissingCatalogLeavesTheProfileUnloaded) {
    struct Case {
        const char* what;
        std::shared_ptr<GameConstructSet> set;
    };
    // A catalog can be unusable in three ways: absent, without levels, or without its object set.
    // In each the profile must stay blank and leave the store alone, so that defaults do not
    // overwrite a player's data.
    auto noLevels = testing::MakeCatalog(0);
    auto noObjects = testing::MakeCatalog(2);
    noObjects->gOSet.reset();
    for (const Case& c :
         {Case{"no catalog", nullptr}, Case{"no levels", noLevels}, Case{"no objects", noObjects}}) {
        Runtime local;
        GameObject& g = local.CreateObject("profile");
        auto* p = g.AddComponent<MatchPlayer>();
        p->gcSet = c.set;
        p->saveData = true;
        local.Step(0.0f);
        EXPECT_FALSE(p->Loaded()) << c.what;
        EXPECT_EQ(p->Coins(), 0) << c.what;
        EXPECT_EQ(p->Life(), 0) << c.what;
        EXPECT_EQ(p->FullName(), "") << c.what;
        EXPECT_FALSE(local.Prefs().HasKey("qvbubbles_coins")) << c.what;
        EXPECT_FALSE(local.Prefs().HasKey("qvbubbles_life")) << c.what;
    }
}

TEST_F(MatchPlayerTest, ASecondProfileDestroysItself) {
    MatchPlayer& first = MakeProfile();
    Ref<MatchPlayer> second(&AddProfile());
    // The second profile does not take over the instance even for the moment before the step
    // removes it.
    EXPECT_EQ(MatchPlayer::Instance(), &first);
    rt.Step(0.0f);
    EXPECT_FALSE(second);
    EXPECT_EQ(MatchPlayer::Instance(), &first);
}

TEST_F(MatchPlayerTest, ScoreChangesOnlyWhenItDiffersAndNeverGoesNegative) {
    MatchPlayer& p = MakeProfile();
    p.SetAverageScore(1000);
    int events = 0;
    p.ChangeScoreEvent.Add([&](int, int) { ++events; });
    // The score already is 0, so nothing changes and no event is raised.
    p.SetScore(0);
    EXPECT_EQ(events, 0);
    p.AddScore(300);
    p.SetScore(300);
    EXPECT_EQ(events, 1);
    // Clamped to 0, this is still a change from 300 and raises the second event.
    p.SetScore(-5);
    EXPECT_EQ(p.LevelScore(), 0);
    EXPECT_EQ(events, 2);
    p.SetAverageScore(-7);
    // The lower limit here is 1, not 0, so the stars are not measured against an empty average.
    EXPECT_EQ(p.AverageScore(), 1);
}

TEST_F(MatchPlayerTest, StarsFollowTheScoreAgainstTheAverage) {
    struct Case {
        int score;
        int stars;
    };
    // The limits lie at 45, 75 and 100 percent of the average and have to be exceeded: 750 of 1000
    // gives one star, 751 gives two. The closing 0 shows that stars are also taken away when the
    // score falls.
    const Case cases[] = {{450, 0}, {451, 1}, {750, 1}, {751, 2}, {1000, 2}, {1001, 3}, {5000, 3}, {0, 0}};
    MatchPlayer& p = MakeProfile();
    p.SetAverageScore(1000);
    for (const Case& c : cases) {
        p.SetScore(c.score);
        EXPECT_EQ(p.StarCount(), c.stars) << c.score;
    }
}

TEST_F(MatchPlayerTest, ScoreEventComesBeforeTheStarsChange) {
    MatchPlayer& p = MakeProfile();
    p.SetAverageScore(1000);
    std::vector<std::string> order;
    // A listener to the score that reads the star count still sees the old one. For 800 of 1000 it
    // reads 0, and the two stars are announced afterwards.
    p.ChangeScoreEvent.Add([&](int s, int a) {
        order.push_back("score " + std::to_string(s) + "/" + std::to_string(a) + " stars " +
                        std::to_string(p.StarCount()));
    });
    p.ChangeStarsEvent.Add([&](int s) { order.push_back("stars " + std::to_string(s)); });
    p.SetScore(800);
    EXPECT_EQ(order, (std::vector<std::string>{"score 800/1000 stars 0", "stars 2"}));
    order.clear();
    p.SetScore(790);  // still 2 stars: no star event
    EXPECT_EQ(order.size(), 1u);
    // More than three stars cannot be set.
    p.SetStarsCount(9);
    EXPECT_EQ(p.StarCount(), 3);
}

TEST_F(MatchPlayerTest, ReplayWithFewerStarsPaysAgainButKeepsTheBest) {
    MatchPlayer::CurrentLevel() = 1;
    MatchPlayer& p = MakeProfile();
    p.SetAverageScore(1000);
    int passes = 0;
    p.PassLevelEvent.Add([&] { ++passes; });

    p.SetScore(1500);
    p.PassLevel();
    // The three stars of this pass pay one coin each on top of the default 500.
    EXPECT_EQ(p.Coins(), 503);
    EXPECT_EQ(p.TopPassedLevel(), 1);
    EXPECT_EQ(Prefs().GetInt("1qvbubbles_levelstars"), 3);
    EXPECT_EQ(Prefs().GetInt("1qvbubbles_levelscores"), 1500);
    EXPECT_EQ(Prefs().GetInt("qvbubbles_toppassedlevel"), 1);

    p.SetScore(0);
    // 500 of 1000 is above 45 percent and so worth one star. The replay pays that one coin, but
    // the stored three stars and 1500 points stay.
    p.SetScore(500);
    p.PassLevel();
    EXPECT_EQ(p.Coins(), 504);
    EXPECT_EQ(Prefs().GetInt("1qvbubbles_levelstars"), 3);
    EXPECT_EQ(Prefs().GetInt("1qvbubbles_levelscores"), 1500);
    EXPECT_EQ(MatchPlayer::GetLevelStars(1), 3);
    // The list was empty because a new profile has no passed level, so adding 11 entries makes its
    // size exactly 11.
    ASSERT_EQ(p.LevelsStarsStore().size(), 11u);  // extended by (1 - 0 + 10)
    EXPECT_EQ(p.LevelsStarsStore()[1], 3);
    EXPECT_EQ(p.LevelsScoresStore()[1], 1500);
    EXPECT_EQ(passes, 2);

    MatchPlayer::CurrentLevel() = 0;  // an earlier level does not lower the top
    p.PassLevel();
    EXPECT_EQ(p.TopPassedLevel(), 1);
}

TEST_F(MatchPlayerTest, PassLevelRefusesALevelNumberThatIsNoIndex) {
    MatchPlayer& p = MakeProfile();
    // -1 means no level is chosen. Passing it must be refused as a whole, with no event and no
    // change to the top level.
    MatchPlayer::CurrentLevel() = -1;
    int passes = 0;
    p.PassLevelEvent.Add([&] { ++passes; });
    p.PassLevel();
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(p.TopPassedLevel(), -1);
}

TEST_F(MatchPlayerTest, LivesAreClampedAndStored) {
    MatchPlayer& p = MakeProfile();
    std::vector<int> changes;
    p.ChangeLifeEvent.Add([&](int l) { changes.push_back(l); });
    p.AddLifes(-2);
    p.AddLifes(-10);
    p.AddLifes(+20);
    p.SetLifesCount(5);
    // 5 - 2 is 3, the loss of 10 stops at 0 and the gain of 20 stops at 5. Setting 5 again changes
    // nothing, so there are three events, not four.
    EXPECT_EQ(changes, (std::vector<int>{3, 0, 5}));
    EXPECT_EQ(Prefs().GetInt("qvbubbles_life"), 5);
}

TEST_F(MatchPlayerTest, InfiniteLifeHoldsTheLivesDuringALossAndGivesThemBackAtTheEnd) {
    // The stored 2 lies hidden under the displayed 5 and has to come back untouched at the end.
    Prefs().SetInt("qvbubbles_life", 2);
    StoreInfiniteLifeEnd(3600);
    MatchPlayer& p = MakeProfile();
    EXPECT_TRUE(p.HasInfiniteLife());
    EXPECT_EQ(p.Life(), 5);

    int lifeEvents = 0, endEvents = 0;
    p.ChangeLifeEvent.Add([&](int) { ++lifeEvents; });
    p.EndInfiniteLifeEvent.Add([&] { ++endEvents; });
    p.AddLifes(-1);  // a lost level
    EXPECT_EQ(p.Life(), 5);
    EXPECT_EQ(Prefs().GetInt("qvbubbles_life"), 2);
    EXPECT_EQ(lifeEvents, 0);
    EXPECT_EQ(p.GetInfLifeTimeRest().TotalSeconds(), 3600.0);

    // Passing the end makes HasInfiniteLife false, but the lives do not come back by themselves;
    // that takes the call to EndInfiniteLife below.
    Wait(3600);
    EXPECT_FALSE(p.HasInfiniteLife());
    EXPECT_LE(p.GetInfLifeTimeRest().TotalSeconds(), 0.0);
    p.EndInfiniteLife();
    EXPECT_EQ(p.Life(), 2);
    EXPECT_EQ(lifeEvents, 1);
    EXPECT_EQ(endEvents, 1);
}

TEST_F(MatchPlayerTest, StartingInfiniteLifeStoresFullLivesAndANewEnd) {
    MatchPlayer& p = MakeProfile();
    p.AddLifes(-3);
    std::vector<std::string> order;
    p.ChangeLifeEvent.Add([&](int l) { order.push_back("life " + std::to_string(l)); });
    p.StartInfiniteLifeEvent.Add([&] { order.push_back("start"); });
    p.StartInfiniteLife(5);
    // The lives are already full when the start is announced, so a listener to the start event can
    // read the new count.
    EXPECT_EQ(order, (std::vector<std::string>{"life 5", "start"}));
    // Starting overwrites the stored 2 with full lives, so when infinite life ends the player
    // keeps 5.
    EXPECT_EQ(Prefs().GetInt("qvbubbles_life"), 5);
    EXPECT_EQ(Prefs().GetString("qvbubbles_inflifetsend"), "03/07/2024 19:00:00");

    p.StartInfiniteLife(2);  // replaces, does not extend
    EXPECT_EQ(p.GetInfLifeTimeRest().TotalSeconds(), 2 * 3600.0);

    // Stores the present moment as the end instead of deleting the key; an end that is not in the
    // future counts as no infinite life.
    p.CleanInfiniteLife();
    EXPECT_FALSE(p.HasInfiniteLife());
    EXPECT_EQ(Prefs().GetString("qvbubbles_inflifetsend"), "03/07/2024 14:00:00");
}

TEST_F(MatchPlayerTest, UnreadableInfiniteLifeStampMeansNoInfiniteLife) {
    MatchPlayer& p = MakeProfile();
    EXPECT_FALSE(p.HasInfiniteLife());
    EXPECT_EQ(p.GetInfLifeTimeRest().TotalSeconds(), 0.0);
    // The last text names a far year but has a month 13, so it must be rejected as a whole and not
    // taken for a distant end.
    for (const char* text : {"", "soon", "13/01/2099 00:00:00"}) {
        Prefs().SetString("qvbubbles_inflifetsend", text);
        EXPECT_FALSE(p.HasInfiniteLife()) << text;
    }
}

TEST_F(MatchPlayerTest, CoinsNeverGoNegative) {
    MatchPlayer& p = MakeProfile();
    std::vector<int> changes;
    p.ChangeCoinsEvent.Add([&](int c) { changes.push_back(c); });
    p.AddCoins(-700);
    p.AddCoins(0);
    p.SetCoinsCount(30);
    // 500 - 700 stops at 0 and counts as a change; adding 0 does not.
    EXPECT_EQ(changes, (std::vector<int>{0, 30}));
    EXPECT_EQ(Prefs().GetInt("qvbubbles_coins"), 30);
}

TEST_F(MatchPlayerTest, SocialGiftIsPaidOnceUntilTheProfileIsReset) {
    MatchPlayer& p = AddProfile();
    p.defFBCoinsGift = 100;
    rt.Step(0.0f);
    p.AddFbCoins();
    // The stored flag blocks the second payment, so the total is 600, not 700.
    p.AddFbCoins();
    EXPECT_EQ(p.Coins(), 600);
    EXPECT_EQ(Prefs().GetInt("qvbubbles_coinsfb"), 1);

    p.SetDefaultData();
    EXPECT_EQ(p.Coins(), 500);
    // The reset sets the flag back to 0, which is why the gift can be paid once more.
    EXPECT_EQ(Prefs().GetInt("qvbubbles_coinsfb", -1), 0);
    p.AddFbCoins();
    EXPECT_EQ(p.Coins(), 600);
}

TEST_F(MatchPlayerTest, ResetKeepsTheStoredProgress) {
    MatchPlayer::CurrentLevel() = 2;
    MatchPlayer& p = MakeProfile();
    p.SetFullName("Ann");
    p.AddLifes(-4);
    p.SetScore(100);
    p.PassLevel();
    int endEvents = 0;
    p.EndInfiniteLifeEvent.Add([&] { ++endEvents; });
    // Puts the values in memory back to their defaults, while the stored top level and level
    // results remain and can be loaded later. It also announces the end of infinite life, even
    // though none was running here.
    p.SetDefaultData();
    EXPECT_EQ(p.Life(), 5);
    EXPECT_EQ(p.FullName(), "Good Player");
    EXPECT_EQ(p.TopPassedLevel(), -1);
    EXPECT_EQ(endEvents, 1);
    EXPECT_EQ(Prefs().GetInt("qvbubbles_toppassedlevel"), 2);
    EXPECT_EQ(Prefs().GetInt("2qvbubbles_levelscores"), 100);
}

TEST_F(MatchPlayerTest, NameAndHardModeChangesAreStoredAndAnnounced) {
    MatchPlayer& p = MakeProfile();
    std::vector<std::string> names;
    std::vector<HardMode> modes;
    p.ChangeFullNameEvent.Add([&](std::string n) { names.push_back(n); });
    p.ChangeHardMode.Add([&](HardMode m) { modes.push_back(m); });
    p.SetFullName("");
    p.SetFullName("Bob");
    p.SetFullName("Bob");
    // The empty name is refused and the repeated one is no change, so three calls give one event.
    EXPECT_EQ(names, std::vector<std::string>{"Bob"});
    EXPECT_EQ(Prefs().GetString("qvbubbles_fullname"), "Bob");

    p.SetHardMode(HardMode::Hard);
    p.SetHardMode(HardMode::Hard);
    EXPECT_EQ(modes, std::vector<HardMode>{HardMode::Hard});
    EXPECT_EQ(Prefs().GetInt("qvbubbles_hardmode"), 1);

    // An unknown number falls back to Easy, and the valid load after it shows that the fallback
    // does not stick.
    Prefs().SetInt("qvbubbles_hardmode", 7);  // names no mode
    p.LoadHardMode();
    EXPECT_EQ(p.Hardmode(), HardMode::Easy);
    Prefs().SetInt("qvbubbles_hardmode", 1);
    p.LoadHardMode();
    EXPECT_EQ(p.Hardmode(), HardMode::Hard);
}

TEST_F(MatchPlayerTest, KeyNamesAreTheStoredOnes) {
    struct Case {
        std::string built;
        const char* stored;
    };
    // The right-hand texts are spelled out on purpose: players' saved data sits under them, so a
    // changed key would make old progress unreadable. In the level keys the number stands before
    // the prefix.
    const Case cases[] = {
        {ProfileKeys::kCoins, "qvbubbles_coins"},
        {ProfileKeys::kLife, "qvbubbles_life"},
        {ProfileKeys::kTopPassedLevel, "qvbubbles_toppassedlevel"},
        {ProfileKeys::kCoinsFb, "qvbubbles_coinsfb"},
        {ProfileKeys::kInfLifeEnd, "qvbubbles_inflifetsend"},
        {ProfileKeys::kHardMode, "qvbubbles_hardmode"},
        {ProfileKeys::kFullName, "qvbubbles_fullname"},
        {ProfileKeys::LevelStars(0), "0qvbubbles_levelstars"},
        {ProfileKeys::LevelStars(12), "12qvbubbles_levelstars"},
        {ProfileKeys::LevelScores(0), "0qvbubbles_levelscores"},
        {ProfileKeys::LevelScores(12), "12qvbubbles_levelscores"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.stored);
    EXPECT_EQ(MatchPlayer::savePrefix, "qvbubbles_");

    MatchPlayer::CurrentLevel() = 12;
    // Index 12 needs a catalog of at least 13 levels, and it has to be in place before the profile
    // is made from it.
    catalog = testing::MakeCatalog(13);
    MatchPlayer& p = MakeProfile();
    p.SetScore(10);
    p.PassLevel();
    EXPECT_TRUE(Prefs().HasKey("12qvbubbles_levelstars"));
    EXPECT_EQ(Prefs().GetInt("12qvbubbles_levelscores"), 10);
}

TEST_F(MatchPlayerTest, TheBoardReachesTheSceneProfile) {
    // The board holds no profile of its own and looks it up with each call. Without one it returns
    // null or does nothing, and it finds a profile created later.
    BoardProfile board;
    EXPECT_EQ(board.LcSet(), nullptr);
    board.AddLifes(-1);  // no profile yet: nothing happens

    MatchPlayer::CurrentLevel() = 1;
    MatchPlayer& p = MakeProfile();
    EXPECT_EQ(board.CurrentLevel(), 1);
    EXPECT_EQ(board.LcSet(), catalog->levelSets->at(1).get());
    EXPECT_EQ(board.GOSet(), catalog->gOSet.get());
    board.SetAverageScore(250);
    EXPECT_EQ(p.AverageScore(), 250);
    board.AddLifes(-1);
    EXPECT_EQ(p.Life(), 4);
    board.PassLevel();
    EXPECT_EQ(p.TopPassedLevel(), 1);
}

TEST_F(MatchPlayerTest, CountsAddUpToTheLimitInsteadOfWrappingRound) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Starting at the largest int, any gain added without a check would overflow.
    Prefs().SetInt("qvbubbles_coins", kMax);
    MatchPlayer& p = AddProfile();
    p.defFBCoinsGift = 50;
    rt.Step(0.0f);
    const struct {
        const char* what;
        std::function<void()> add;
    } rewards[] = {
        {"a reward", [&] { p.AddCoins(100); }},
        {"the social gift", [&] { p.AddFbCoins(); }},
        {"the stars of a pass",
         [&] {
             // Twice the average is worth three stars, so the pass tries to add three coins.
             p.SetAverageScore(10);
             p.SetScore(20);
             p.PassLevel();
         }},
    };
    for (const auto& r : rewards) {
        SCOPED_TRACE(r.what);
        r.add();
        EXPECT_EQ(p.Coins(), kMax);
        EXPECT_EQ(Prefs().GetInt("qvbubbles_coins"), kMax);
    }
    // The sum is -1, which is clamped to 0; the lower limit must hold for the most negative amount
    // as well.
    p.AddCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(p.Coins(), 0);
    p.AddScore(kMax);
    // The first call reaches the limit exactly and this one would pass it, so the score has to
    // stay where it is.
    p.AddScore(kMax);
    EXPECT_EQ(p.LevelScore(), kMax);
    p.AddLifes(kMax);
    EXPECT_EQ(p.Life(), 5);
}

}  // namespace
}  // namespace qv
