// The almost-lost window says what it gives: moves on a level of moves, seconds on a timed level.
#include "tests/assembled/assembled_game.h"

#include <string>

#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/result/win_controller.h"
#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"

namespace qv::assembled {
namespace {

using AlmostOffer = AssembledGame;

TEST_F(AlmostOffer, SaysWhatItGives) {
    // The first level against the clock of the shipped list.
    int timedLevel = 1;
    while (levels->GetLevelConstructSet(timedLevel - 1)->LevelMission().TimeConstrain() <= 0) ++timedLevel;
    struct Case {
        int level;
        bool timed;
        std::string offer;
    } cases[] = {{1, false, "+5 moves to finish it"}, {timedLevel, true, "+30 seconds to finish it"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PassLevels(c.level - 1);
        StartAt(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
        Click("MissionWindow/PlayButton");
        ASSERT_TRUE(RunUntilNoWindow());
        WinController& win = *ActiveLevelScene()->winController;
        ASSERT_EQ(win.IsTimeLevel(), c.timed);
        if (!c.timed) {
            win.SetMoves(1);
            Seconds(1.0f);
            Press(Key::Space);
        }
        // A timed level runs out while the player waits.
        ASSERT_TRUE(RunUntil([&] { return Window("almost") && Window("almost")->IsVisible(); }, 60.0f));
        EXPECT_EQ(TextsOf("AlmostWindow/Offer"), c.offer);
        Restart();
    }
}

}  // namespace
}  // namespace qv::assembled
