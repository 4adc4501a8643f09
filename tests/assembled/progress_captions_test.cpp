// The small progress captions: the map tells a new player where to begin, and the level shows its
// number during play, whichever way it was entered.
#include "tests/assembled/assembled_game.h"

#include <string>

#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"

namespace qv::assembled {
namespace {

class ProgressCaptions : public AssembledGame {};

// Tries no level, one level and thirty levels passed: the hint must be there in the first case and
// gone from the first pass onward.
TEST_F(ProgressCaptions, TheFirstLevelHintShowsOnlyBeforeAnyLevelIsPassed) {
    struct Case {
        int passed;
        bool hint;
    } cases[] = {{0, true}, {1, false}, {30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("levels passed: " + std::to_string(c.passed));
        // Restarting before the progress is set up gives each case its own run of the game.
        Restart();
        if (c.passed > 0) PassLevels(c.passed);
        OpenMap();
        Frames(3);
        // Equality with the expected flag also fails when the hint shows to a player who has
        // passed a level.
        EXPECT_EQ(Shows("FirstLevelHint/Text"), c.hint);
        if (c.hint) {
            EXPECT_EQ(TextsOf("FirstLevelHint"), "Tap level 1 or press Play to start");
            // It lies below the first button, which stays wholly pressable.
            EXPECT_TRUE(WhollyReachable("LevelButton1"));
            // Screen y grows upward here, so the smaller y is the lower one: the hint must stand
            // under level 1's button and above the play button.
            EXPECT_LT(ScreenPointOf("FirstLevelHint/Text").y, ScreenPointOf("LevelButton1").y);
            EXPECT_GT(ScreenPointOf("FirstLevelHint/Text").y, ScreenPointOf("NextLevelButton").y);
        }
    }
}

// The play button leads to the level after those passed, so 5 passed gives "Level: 6", while a
// level's own button gives that level, so LevelButton3 gives "Level: 3" even with 5 passed.
TEST_F(ProgressCaptions, TheLevelShowsItsNumberDuringPlay) {
    struct Case {
        int passed;
        const char* button;
        const char* caption;
    } cases[] = {{0, "NextLevelButton", "Level: 1"},
                 {5, "NextLevelButton", "Level: 6"},
                 {5, "LevelButton3", "Level: 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " after " + std::to_string(c.passed) + " levels");
        Restart();
        if (c.passed > 0) PassLevels(c.passed);
        OpenMap();
        // The click waits until a press would reach the button, as a window may cover the map at
        // first.
        ASSERT_TRUE(RunUntil([&] { return Reachable(c.button); }));
        Click(c.button);
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        Click("MissionWindow/PlayButton");
        // The caption is read only once the mission window has gone, which is when play has begun.
        ASSERT_TRUE(RunUntilNoWindow());
        EXPECT_EQ(TextsOf("LevelHud/LevelCaption"), c.caption);
    }
}

}  // namespace
}  // namespace qv::assembled
