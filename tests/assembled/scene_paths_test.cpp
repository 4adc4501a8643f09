// The ways between the scenes as a player walks them: from the title to the map, into a level and
// back, and what stands in the way (lives, windows).
#include "tests/assembled/assembled_game.h"

#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

using ScenePaths = AssembledGame;

TEST_F(ScenePaths, TitleMapAndLevelAreReachedByPointerAndKeys) {
    StartAt(SceneIndex::Start);
    Press(Key::Enter);
    ASSERT_TRUE(RunUntilScene(SceneIndex::Map));
    ASSERT_TRUE(Reachable("NextLevelButton"));
    Click("NextLevelButton");
    ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
    EXPECT_EQ(Scene(), SceneIndex::NextLevel);
    Click("MissionWindow/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return TopWindow() == nullptr; }));
}

}  // namespace
}  // namespace qv::assembled
