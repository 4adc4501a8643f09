// The ways between the scenes as a player walks them: from the title to the map, into a level and
// back, and what stands in the way (lives, windows).
#include "tests/assembled/assembled_game.h"

#include <cstdio>
#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

using ScenePaths = AssembledGame;

TEST_F(ScenePaths, TitleMapAndLevelAreReachedByPointerAndKeys) {
    StartAt(SceneIndex::Start);
    Press(Key::Enter);
    ASSERT_TRUE(RunUntilScene(SceneIndex::Map));
    // A new player's first daily reward comes up by itself; Enter claims it.
    ASSERT_TRUE(RunUntil([&] { return Window("dailyreward") && Window("dailyreward")->IsVisible(); }));
    Press(Key::Enter);
    ASSERT_TRUE(RunUntilNoWindow());
    Click("NextLevelButton");
    ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
    EXPECT_EQ(Scene(), SceneIndex::NextLevel);
    Click("MissionWindow/PlayButton");
    ASSERT_TRUE(RunUntilNoWindow());
}

}  // namespace
}  // namespace qv::assembled
