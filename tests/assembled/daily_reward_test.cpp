// The daily reward as a player meets it: a due reward stays due until claimed, also over a
// restart, and the window opened with nothing due shows the series and when the next day comes.
#include "tests/assembled/assembled_game.h"

#include <string>

#include "presentation/popups/pop_ups_controller.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

class DailyReward : public AssembledGame {
protected:
    bool DailyUp() { return Window("dailyreward") && Window("dailyreward")->IsVisible(); }
};

TEST_F(DailyReward, ADueRewardWaitsForItsClaimOverARestart) {
    StartAt(SceneIndex::Map);
    ASSERT_TRUE(RunUntil([&] { return DailyUp(); }));
    const int coins = Pref(ProfileKeys::kCoins);
    // The program closes before the player claims.
    Restart(true);
    StartAt(SceneIndex::Map);
    ASSERT_TRUE(RunUntil([&] { return DailyUp(); })) << "the due reward was lost with the program";
    EXPECT_NE(TextsOf("DailyRewardWindow/Status").find("Day 1"), std::string::npos);
    Press(Key::Enter);
    ASSERT_TRUE(RunUntilNoWindow());
    EXPECT_GT(Pref(ProfileKeys::kCoins), coins);
    // Claimed: the next start offers nothing.
    Restart(true);
    StartAt(SceneIndex::Map);
    EXPECT_FALSE(RunUntil([&] { return DailyUp(); }, 4.0f));
}

TEST_F(DailyReward, WithNothingDueTheWindowShowsTheSeriesAndTheWait) {
    OpenMap();  // the first day claimed
    Click("DailyRewardButton");
    ASSERT_TRUE(RunUntil([&] { return DailyUp(); }));
    Seconds(1.0f);
    EXPECT_TRUE(Shows("DailyRewardWindow/Day1/Received")) << "the claimed day has its mark";
    EXPECT_TRUE(Shows("DailyRewardWindow/Day2/Today")) << "the next day is marked";
    EXPECT_NE(TextsOf("DailyRewardWindow/Status").find("Next reward in 23:"), std::string::npos)
        << TextsOf("DailyRewardWindow/Status");
    EXPECT_EQ(TextsOf("DailyRewardWindow/ClaimButton"), "Close");
    const int coins = Pref(ProfileKeys::kCoins);
    Press(Key::Escape);
    ASSERT_TRUE(RunUntilNoWindow());
    EXPECT_EQ(Pref(ProfileKeys::kCoins), coins);
}

}  // namespace
}  // namespace qv::assembled
