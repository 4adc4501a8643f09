// What the map's and the level's headers show of the player's coins and lives.
#include "tests/assembled/assembled_game.h"

#include <string>

#include "platform/game_object.h"
#include "platform/ui/ui_image.h"
#include "presentation/popups/pop_ups_controller.h"
#include "progression/profile/profile_keys.h"
#include "progression/timers/stamp_text.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

class Hud : public AssembledGame {
protected:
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
    EXPECT_EQ(TextsOf("Header/Lifes/LifeTimer"), "01:59");
}

}  // namespace
}  // namespace qv::assembled
