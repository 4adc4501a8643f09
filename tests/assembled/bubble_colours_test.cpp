// The bubbles a seed gives do not depend on what else draws random numbers or on how fast the
// player shoots: entered through the title and the map (whose effects draw from the same source)
// and shot from the keyboard as soon as each bubble is in place, level 1 offers the same bubbles
// as the simulator, which waits for every fall before its next shot.
#include <string>
#include <vector>

#include "levelplay/board/game_board.h"
#include "presentation/popups/pop_ups_controller.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "tests/assembled/assembled_game.h"
#include "tests/sim/sim_run.h"

namespace qv::assembled {
namespace {

using BubbleColours = AssembledGame;

bool ReadyToShoot() {
    const LevelScene* s = ActiveLevelScene();
    if (!s || !s->board->Started() || GameBoard::GState() != GameState::Shooting) return false;
    const ShootBubble* ball = s->shooter->shootBubble();
    const GameObject* slot = s->shooter->bubblePosition.Get();
    return ball && slot &&
           Vector2::Distance(ball->gameObject().Position().XY(), slot->Position().XY()) < 1e-4f;
}

TEST_F(BubbleColours, TheSeedGivesTheSameBubblesAsInTheSimulator) {
    constexpr int kShots = 6;
    // The simulator first: one level scene at a time in this program.
    std::string script = "[";
    for (int shot = 0; shot < kShots; ++shot) script += std::string(shot ? "," : "") + R"({"angle": 90})";
    const auto sim = sim_test::RunSim({"--level", "1", "--seed", "1234", "--script",
                                       sim_test::WriteTemp("bubble_colours.json", script + "]")});
    ASSERT_EQ(sim.status, 0) << sim.err;
    std::vector<int> simulated;
    for (const auto& s : sim.out["shots"]) simulated.push_back(s["bubble"].get<int>());
    StartAt(SceneIndex::Start);
    Press(Key::Enter);
    ASSERT_TRUE(RunUntilScene(SceneIndex::Map));
    Click("NextLevelButton");
    ASSERT_TRUE(RunUntil([&] { return Window("mission") && Window("mission")->IsVisible(); }));
    Click("MissionWindow/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return TopWindow() == nullptr && ReadyToShoot(); }));

    std::vector<int> played;
    for (int shot = 0; shot < kShots; ++shot) {
        played.push_back(ActiveLevelScene()->shooter->shootBubble()->ID());
        Press(Key::Space);
        ASSERT_TRUE(RunUntil([&] { return GameBoard::GState() != GameState::Shooting; })) << "shot " << shot;
        ASSERT_TRUE(RunUntil(ReadyToShoot)) << "shot " << shot;
    }

    EXPECT_EQ(played, simulated);
}

}  // namespace
}  // namespace qv::assembled
