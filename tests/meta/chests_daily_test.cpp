/*
 * Checks the level and star chests, the timed reward and the daily reward series against simulated
 * time and the preference store. The component tests write stored keys and settings first, then
 * create the controller and run a frame that lets it take them up; results are read both from the
 * controller and from its keys. The timed reward and daily line tests call static functions with
 * plain numbers and need no scene.
 */
#include "meta_fixture.h"
#include "progression/chests/level_chest_controller.h"
#include "progression/chests/star_chest_controller.h"
#include "progression/chests/timed_reward.h"
#include "progression/daily/daily_reward_controller.h"
#include "progression/daily/daily_reward_lines.h"
#include "progression/timers/global_timer.h"

namespace qv {
namespace {

using meta_testing::At;
using meta_testing::MetaTest;

using meta_testing::kHour;

class ChestsTest : public MetaTest {};

TEST_F(ChestsTest, FreshLevelChestOpensAtTwentyPassedLevelsAndMovesOnByTwenty) {
    // Levels count from zero, so a top level of 18 means 19 passed levels, one short of the
    // target.
    Prefs().SetInt("qvbubbles_toppassedlevel", 18);
    MatchPlayer& profile = MakeProfile();
    auto* chest = rt.CreateObject("chests").AddComponent<LevelChestController>();
    Frame();
    ASSERT_TRUE(chest->IsStarted());
    EXPECT_EQ(chest->LevelTarget(), 20);
    EXPECT_FALSE(chest->TargetAchieved());

    // Level 19 is the twentieth level, so passing it reaches the target exactly.
    MatchPlayer::CurrentLevel() = 19;
    profile.PassLevel();
    EXPECT_TRUE(chest->TargetAchieved());
    std::vector<int> targets;
    chest->ChangeChestEvent.Add([&](int current, int target) {
        EXPECT_EQ(current, 20);
        targets.push_back(target);
    });
    // The new target is the old one plus a block, 20 + 20 = 40; the one-element list also proves
    // that the event fires once.
    chest->SetNextTarget();
    EXPECT_EQ(targets, std::vector<int>{40});
    EXPECT_EQ(Prefs().GetInt("targetlevelqorv"), 40);
    EXPECT_FALSE(chest->TargetAchieved());
}

TEST_F(ChestsTest, LevelChestBlockIsAtLeastTen) {
    auto* chest = rt.CreateObject("chests").AddComponent<LevelChestController>();
    // Set before the frame, because it is the frame that raises 4 to the minimum of 10.
    chest->targetIncrementCount = 4;
    Frame();
    EXPECT_EQ(chest->targetIncrementCount, 10);
    EXPECT_EQ(chest->LevelTarget(), 10);
    EXPECT_FALSE(chest->IsStarted());  // no profile in the scene yet
    EXPECT_EQ(chest->CurrentLevel(), 0);
}

TEST_F(ChestsTest, StarChestCapsAtItsTargetAndEmptiesWhenOpened) {
    // Two short of the cap: a plain sum would give 28 + 3 = 31, so the test can tell capping from
    // adding.
    Prefs().SetInt("cheststarsforest", 28);
    MatchPlayer& profile = MakeProfile();
    auto* chest = rt.CreateObject("chests").AddComponent<StarChestController>();
    Frame();
    ASSERT_TRUE(chest->IsStarted());
    profile.SetStarsCount(3);
    profile.PassLevel();
    EXPECT_EQ(chest->StarsInChest(), 30);
    EXPECT_EQ(Prefs().GetInt("cheststarsforest"), 30);
    EXPECT_TRUE(chest->TargetAchieved());
    chest->ResetData();
    EXPECT_EQ(Prefs().GetInt("cheststarsforest"), 0);
    EXPECT_FALSE(chest->TargetAchieved());
}

TEST(TimedRewardTest, RanksPayAsTheTableSays) {
    using TimedReward::ForRank;
    // Rank 2 is checked with its boosters, given as pairs of id and count; the table below leaves
    // boosters out.
    const auto second = ForRank(2);
    EXPECT_EQ(second.reward.coins, 500);
    EXPECT_EQ(second.reward.infiniteLifeHours, 3);
    EXPECT_EQ(second.reward.boosters,
              (std::vector<std::pair<int, int>>{{300002, 2}, {300001, 2}, {300000, 2}}));
    EXPECT_EQ(second.panel, 2);
    struct Case {
        int rank, coins, lives, hours, panel;
        bool test;
    };
    // Ranks 4 and 10 are the two ends of one band, and 11 starts the band without coins, lives or
    // hours.
    for (const Case& c :
         {Case{1, 1000, 0, 24, 1, false}, Case{3, 300, 0, 2, 3, true}, Case{4, 100, 1, 0, 4, true},
          Case{10, 100, 1, 0, 4, true}, Case{11, 0, 0, 0, 5, true}, Case{99, 0, 0, 0, 5, true}}) {
        SCOPED_TRACE(c.rank);
        const auto r = ForRank(c.rank);
        EXPECT_EQ(r.reward.coins, c.coins);
        EXPECT_EQ(r.reward.lives, c.lives);
        EXPECT_EQ(r.reward.infiniteLifeHours, c.hours);
        EXPECT_EQ(r.panel, c.panel);
        EXPECT_EQ(r.showTest, c.test);
    }
}

TEST(TimedRewardTest, ClaimTimesAndCountdown) {
    const std::uint64_t t = TimedReward::TicksOf(LocalDateTime{0});
    EXPECT_EQ(t, 621355968000000000ull);  // 1970-01-01 in ticks since the year 1
    EXPECT_EQ(TimedReward::ParseTicks(std::to_string(t)), t);
    // Empty text, trailing letters, a sign and a number beyond 64 bits all give 0, which the
    // countdown takes as ready.
    for (const char* bad : {"", "12x", "-5", "99999999999999999999999"})
        EXPECT_EQ(TimedReward::ParseTicks(bad), 0u) << bad;
    // A tick is 100 ns, so an hour is 3600 * 10,000,000 ticks. The wait is passed in milliseconds,
    // 86,400,000 being 24 hours, while the result is in seconds.
    const std::uint64_t hour = 36'000'000'000ull;
    EXPECT_DOUBLE_EQ(TimedReward::RemainingSeconds(t, t + hour, 86'400'000.0f), 23 * kHour);
    EXPECT_LE(TimedReward::RemainingSeconds(0, t, 86'400'000.0f), 0.0);  // never claimed
    // The last claim lies an hour ahead of now, yet the wait is held at 24 hours instead of
    // growing to 25.
    EXPECT_DOUBLE_EQ(TimedReward::RemainingSeconds(t + hour, t, 86'400'000.0f),
                     24 * kHour);  // clock set back
    EXPECT_EQ(TimedReward::CountdownText(5 * kHour + 3 * 60 + 7.4), "5h 03m 07s ");
}

// Acts out the game being closed and reopened: Close destroys the controller while the stored
// series stays for the next Open.
class DailyTest : public MetaTest {
protected:
    DailyRewardController& Open(bool fromZero = false) {
        auto* d = rt.CreateObject("daily").AddComponent<DailyRewardController>();
        // The option must be set before the frame, in which a first run decides whether day zero
        // is due.
        d->startFromZeroDayReward = fromZero;
        d->analytics = &analytics;
        Frame();
        return *d;
    }
    void Close(DailyRewardController& d) {
        rt.DestroyImmediate(&d.gameObject());
        Frame();
    }
    // No test expects -99, so a missing key cannot pass for a counter of 0.
    int Counter() { return Prefs().GetInt("nextrewarddaytarrows", -99); }
};

TEST_F(DailyTest, FirstRunOffersDayZeroOnlyWhenAsked) {
    DailyRewardController& eager = Open(true);
    EXPECT_EQ(eager.RewardDay(), 0);
    // The counter names the next day and so stands one ahead of the day now due.
    EXPECT_EQ(Counter(), 1);
    Close(eager);
    // Without this the second controller would find the first one's counter and not be a first
    // run.
    Prefs().DeleteAll();

    DailyRewardController& plain = Open(false);
    EXPECT_EQ(plain.RewardDay(), -1);
    EXPECT_TRUE(plain.IsWork());
    Run(23 * kHour, 600);
    EXPECT_EQ(plain.RewardDay(), -1);
    Run(2 * kHour, 600);
    EXPECT_EQ(plain.RewardDay(), 0);
    EXPECT_EQ(Counter(), 1);
}

TEST_F(DailyTest, SeriesGoesOnAcrossAShortAbsenceAndBreaksAfterALongOne) {
    struct Case {
        double closedHours;
        int counterAfterReopen;
        int dueAfterPeriod;
    };
    // The period is 24 hours. With 1 + 20 = 21 hours gone the series holds, and day 3 falls due
    // within the next 4 hours. With 1 + 30 = 31 hours the period was missed, so the counter
    // restarts at 0 and nothing is due yet.
    for (const Case& c : {Case{20, 3, 3}, Case{30, 0, -1}}) {
        SCOPED_TRACE(c.closedHours);
        Prefs().DeleteAll();
        Prefs().SetInt("nextrewarddaytarrows", 3);
        DailyRewardController& first = Open();
        Run(kHour);
        Close(first);
        Closed(c.closedHours * kHour);
        DailyRewardController& back = Open();
        EXPECT_EQ(Counter(), c.counterAfterReopen);
        EXPECT_EQ(back.RewardDay(), -1);
        Run(4 * kHour, 600);
        EXPECT_EQ(back.RewardDay(), c.dueAfterPeriod);
        Close(back);
    }
}

TEST_F(DailyTest, ClaimLogsBothEventsAndClearsTheDueDay) {
    DailyRewardController& d = Open(true);
    d.ApplyReward();
    EXPECT_EQ(d.RewardDay(), -1);
    EXPECT_EQ(analytics.names, (std::vector<std::string>{"Daily_Reward_Enter type=EnterReward",
                                                         "Daily_Reward_Claim type=ClaimReward"}));
}

TEST_F(DailyTest, ResetForgetsTheSeriesAndItsTimer) {
    DailyRewardController& d = Open();
    // Makes the next day due without waiting, with the same day and counter as a period that has
    // run out.
    d.NextDayTest();
    EXPECT_EQ(d.RewardDay(), 0);
    EXPECT_EQ(Counter(), 1);
    d.ResetData();
    // The reset stores a 0; a deleted key would read as -99 here.
    EXPECT_EQ(Counter(), 0);
    EXPECT_FALSE(GlobalTimer::Exist("dailyrewardtarrows"));
}

TEST(DailyLinesTest, DueLineRepeatsOrStaysOnTheLast) {
    // Over seven lines day 9 wraps to 9 - 7 = 2, or stops at the last index 6. No due day or no
    // lines gives -1.
    EXPECT_EQ(DailyRewardLines::DueLineIndex(9, 7, true), 2);
    EXPECT_EQ(DailyRewardLines::DueLineIndex(9, 7, false), 6);
    EXPECT_EQ(DailyRewardLines::DueLineIndex(3, 7, false), 3);
    EXPECT_EQ(DailyRewardLines::DueLineIndex(-1, 7, true), -1);
    EXPECT_EQ(DailyRewardLines::DueLineIndex(4, 0, true), -1);
    EXPECT_EQ(DailyRewardLines::AuthoredDays().size(), 7u);
}

}  // namespace
}  // namespace qv
