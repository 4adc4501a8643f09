// Lives as a player meets them: every way into a level needs one, and without one the player hears
// why and lands in the life shop.
#include "tests/assembled/assembled_game.h"

#include <string>
#include <vector>

#include "levelplay/result/win_controller.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/pop_ups_controller.h"
#include "progression/profile/match_player.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"

namespace qv::assembled {
namespace {

class Lives : public AssembledGame {
protected:
    // The message says why, then, once read, the life shop opens in its place; the scene stays.
    void ExpectNoLivesAndTheShop(int scene) {
        ASSERT_TRUE(RunUntil([&] { return Window("message") != nullptr; }, 3.0f)) << "no message";
        EXPECT_EQ(TextsOf("MessageWindow"), "Sorry! | You have no lifes. | OK");
        Seconds(1.0f);
        Press(Key::Enter);  // OK: the message stays until it has been read
        ASSERT_TRUE(RunUntil([&] { return Window("lifeshop") && Window("lifeshop")->IsVisible(); }, 5.0f));
        Seconds(2.0f);
        EXPECT_EQ(Scene(), scene) << "the level was entered without a life";
    }
    // Level 1 from the map, to its mission window's Play.
    void PlayFirstLevel() {
        StartAt(SceneIndex::Map);
        Click("NextLevelButton");
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        Click("MissionWindow/PlayButton");
        ASSERT_TRUE(RunUntilNoWindow());
        Seconds(1.0f);
    }
};

TEST_F(Lives, TheMapLetsNobodyInWithoutALife) {
    for (const std::string button : {"NextLevelButton", "LevelButton1"}) {
        SCOPED_TRACE(button);
        SetPref(ProfileKeys::kLife, 0);
        StartAt(SceneIndex::Map);
        // The daily reward a new player meets first.
        ASSERT_TRUE(RunUntil([&] { return Window("dailyreward") && Window("dailyreward")->IsVisible(); }));
        Press(Key::Enter);
        ASSERT_TRUE(RunUntilNoWindow());
        Click(button);
        ExpectNoLivesAndTheShop(SceneIndex::Map);
        Restart();
    }
}

TEST_F(Lives, RetryAfterLosingTheLastLifeLeadsToTheShop) {
    SetPref(ProfileKeys::kLife, 1);
    PlayFirstLevel();
    ActiveLevelScene()->winController->SetMoves(1);
    Press(Key::Space);
    ASSERT_TRUE(RunUntil([&] { return Window("almost") && Window("almost")->IsVisible(); }));
    Click("AlmostWindow/GiveUpButton");
    ASSERT_TRUE(RunUntil([&] { return Window("failed") && Window("failed")->IsVisible(); }));
    EXPECT_EQ(Pref(ProfileKeys::kLife), 0);
    Click("LossWindow/RetryButton");
    ExpectNoLivesAndTheShop(SceneIndex::NextLevel);
    EXPECT_TRUE(Shows("LossWindow")) << "the failure window waits under the shop";
}

TEST_F(Lives, TheVictoryWindowNeedsALifeForAnotherGame) {
    for (const std::string button : {"NextButton", "ReplayButton"}) {
        SCOPED_TRACE(button);
        PlayFirstLevel();
        // The last life ran out while playing (an infinite-life period ended, say).
        ActiveLevelScene()->player->AddLifes(-5);
        GuiController::Instance()->ShowPopUpByDescription("victory");
        ASSERT_TRUE(RunUntil([&] { return Window("victory") && Window("victory")->IsVisible(); }));
        Seconds(2.0f);  // the stars fly in
        Click("VictoryWindow/" + button);
        ExpectNoLivesAndTheShop(SceneIndex::NextLevel);
        Restart();
    }
}

}  // namespace
}  // namespace qv::assembled
