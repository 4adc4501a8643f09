// What the map's and the level's headers show of the player's coins and lives.
#include "tests/assembled/assembled_game.h"

#include <algorithm>
#include <string>

#include "levelplay/result/win_controller.h"
#include "platform/game_object.h"
#include "platform/ui/ui_image.h"
#include "presentation/popups/pop_ups_controller.h"
#include "progression/profile/profile_keys.h"
#include "progression/timers/stamp_text.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"

namespace qv::assembled {
namespace {

// Each test writes stored values first, then starts a scene, lets game time run and reads the
// header back as text, visibility or scale. The order matters because the stored values have to be
// in place when the scene starts. Later tests act as the player does, taking the daily reward or
// firing a shot, and compare the result with a value read just before.
class Hud : public AssembledGame {
protected:
    // A missing object or one without a UIImage counts as not drawn, so a renamed object fails the
    // expectation instead of crashing the test.
    bool Drawn(const std::string& name) {
        GameObject* go = Find(name);
        auto* image = go ? go->GetComponent<UIImage>() : nullptr;
        return image && image->IsActiveAndEnabled();
    }
};

TEST_F(Hud, TheLevelHeaderShowsTheCoinsAndLivesItsWindowsAskFor) {
    SetPref(ProfileKeys::kCoins, 730);
    SetPref(ProfileKeys::kLife, 3);
    StartAt(SceneIndex::Level);
    Seconds(1.0f);
    EXPECT_EQ(TextsOf("LevelHud/Header/Coins"), "730");
    EXPECT_EQ(TextsOf("LevelHud/Header/Lifes/LifesCount"), "3");
    // Only the length is checked, since the digits depend on the time elapsed; "Full" has four
    // characters and would fail here.
    EXPECT_EQ(TextsOf("LevelHud/Header/Lifes/LifeTimer").size(), 5u) << "the refill counts down";
}

TEST_F(Hud, TheLivesCountdownSaysFullWhenNothingRefills) {
    SetPref(ProfileKeys::kLife, 5);
    StartAt(SceneIndex::Map);
    Seconds(2.0f);
    EXPECT_EQ(TextsOf("Header/Lifes/LifeTimer"), "Full");
}

TEST_F(Hud, UnlimitedLivesShowTheInfiniteHeartAndTheirCountdown) {
    SetPref(ProfileKeys::kLife, 2);
    // Two hours of unlimited lives from the test's morning clock.
    SetPref(ProfileKeys::kInfLifeEnd,
            FormatStamp(LocalDateTime::FromFields({.year = 2024, .month = 3, .day = 7, .hour = 11})));
    StartAt(SceneIndex::Map);
    Seconds(2.0f);
    EXPECT_TRUE(Drawn("Header/Lifes/InfiniteHeart"));
    EXPECT_FALSE(Shows("Header/Lifes/LifesCount"));
    // The two seconds just run have already cut into the two hours, so 1:59:58 or a little less
    // remains, shown as whole hours and minutes.
    EXPECT_EQ(TextsOf("Header/Lifes/LifeTimer"), "01:59");
}

TEST_F(Hud, CoinsGainedFlyToTheBalance) {
    StartAt(SceneIndex::Map);
    ASSERT_TRUE(RunUntil([&] { return Window("dailyreward") && Window("dailyreward")->IsVisible(); }));
    const int coins = Pref(ProfileKeys::kCoins);
    EXPECT_FALSE(Shows("CoinBurst/Origin/Coin"));
    Press(Key::Enter);  // the day's coins
    ASSERT_GT(Pref(ProfileKeys::kCoins), coins);
    // The burst has to be seen first: without this wait, the next one would pass at once even if
    // no coin had ever flown.
    EXPECT_TRUE(RunUntil([&] { return Shows("CoinBurst/Origin/Coin"); }, 1.0f)) << "no coin burst";
    EXPECT_TRUE(RunUntil([&] { return !Shows("CoinBurst/Origin/Coin"); }, 5.0f)) << "the coins never arrived";
}

TEST_F(Hud, TheLastMovesAndSecondsAreAnnounced) {
    struct Case {
        int level;
        bool timed;
    } cases[] = {{1, false}, {FirstTimedLevel(31), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PassLevels(c.level - 1);
        StartAt(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        Click("MissionWindow/PlayButton");
        ASSERT_TRUE(RunUntilNoWindow());
        Seconds(1.0f);
        const auto blips = [&] {
            return std::count(PlayedSounds().begin(), PlayedSounds().end(), std::string("bounce"));
        };
        // Counted before the shot, so that only sounds from here on make the difference checked
        // below.
        const auto before = blips();
        if (!c.timed) {
            // Six moves put the level one shot away from its announcement. A timed level needs no
            // shot: its clock runs down by itself, hence the long limit of 40 seconds on the wait
            // for the pulse.
            ActiveLevelScene()->winController->SetMoves(6);
            Press(Key::Space);  // straight up: no wall bounce
        }
        GameObject* count = Find("LevelHud/Header/Right/MovesCount");
        ASSERT_NE(count, nullptr);
        ASSERT_TRUE(RunUntil([&] { return count->LocalScale().x > 1.1f; }, 40.0f))
            << "the counter never pulsed";
        // A wall bounce would add to the same count, which is why the shot above goes straight up.
        EXPECT_EQ(blips(), before + 1);
        Seconds(2.0f);
        EXPECT_FLOAT_EQ(count->LocalScale().x, 1.0f) << "the pulse settles";
        Restart();
    }
}

}  // namespace
}  // namespace qv::assembled
