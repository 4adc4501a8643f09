// Every picture the game asks for while a player goes through every scene and window is one the
// art paints: a wrong name would show the magenta missing-picture mark.
#include "tests/assembled/assembled_game.h"

#include <algorithm>
#include <string>
#include <vector>

#include "presentation/popups/gui_controller.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

class ArtNames : public AssembledGame {
protected:
    // Opens a window with its button, lets it settle and closes it with Escape.
    void Visit(const std::string& opener, const std::string& window) {
        SCOPED_TRACE(window);
        Click(opener);
        ASSERT_TRUE(RunUntil([&] { return Shows(window); }, 3.0f));
        Seconds(1.0f);
        CloseAdvertisement();
        // Its way out, or its main choice when it has no other (the daily reward's Claim).
        Press(ShortcutReady(rt(), Key::Escape) ? Key::Escape : Key::Enter);
        ASSERT_TRUE(RunUntilNoWindow());
    }
};

TEST_F(ArtNames, EveryPictureAskedForInEverySceneIsPainted) {
    // A player part of the way through: passed levels with stars, so the level and star chests are
    // full and open by themselves on the map with their rewards.
    PassLevels(12, 2);
    StartAt(SceneIndex::Start);
    Visit("SettingsButton", "SettingsWindow");
    Visit("LoginButton", "LocalLoginDialog");
    Restart();

    PassLevels(24, 3);
    SetPref("cheststarsforest", 30);  // the star chest's stars, put in as the levels were won
    OpenMap();
    for (const std::string chest : {"ChestWindow_Level chest", "ChestWindow_Star chest"}) {
        EXPECT_NE(std::find(openedByThemselves.begin(), openedByThemselves.end(), chest),
                  openedByThemselves.end())
            << chest << " did not open with its rewards";
    }
    for (const auto& [opener, window] : std::vector<std::pair<std::string, std::string>>{
             {"QuestsButton", "QuestsWindow"},
             {"DailyRewardButton", "DailyRewardWindow"},
             {"LeaderboardButton", "LeaderboardWindow"},
             {"MoreLifes", "LifeShopWindow"},
             {"SettingsButton", "SettingsWindow"},
         }) {
        Visit(opener, window);
    }

    // Into the next level and through its windows.
    Click("NextLevelButton");
    ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
    Click("MissionWindow/PlayButton");
    ASSERT_TRUE(RunUntilNoWindow());
    Seconds(1.0f);
    Visit("SettingsButton", "SettingsWindow");
    Visit("LeaveButton", "MessageWindow");
    // The level's end windows, one over the other.
    for (const char* window : {"almost", "failed", "victory"}) {
        GuiController::Instance()->ShowPopUpByDescription(window);
        Seconds(1.5f);
        CloseAdvertisement();
    }
    Restart();

    StartAt(SceneIndex::AfterLastLevel);
    Seconds(1.0f);

    EXPECT_EQ(UnknownSprites(), std::set<std::string>{});
    EXPECT_GT(RequestedSprites().size(), 50u) << "the walk asked for the game's pictures";
}

}  // namespace
}  // namespace qv::assembled
