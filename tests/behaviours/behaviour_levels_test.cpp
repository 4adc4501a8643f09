// The shipped levels with the climbing creature and the special bubbles, played headless the way
// the level scene runs them (with the creature and the specials set up), must be winnable by a
// short script.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/sim/sim_driver.h"
#include "app/sim/sim_script.h"
#include "levelplay/behaviours/bubble_behaviours.h"
#include "levelplay/behaviours/rum_behavior.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/creator.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/result/win_controller.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"
#include "scenes/level_scene.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "shooting/pathfinding/pf_raise_object.h"
#include "shooting/pathfinding/raise_object_setup.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {
namespace {

// What one headless run reports. A run that stops early on a load, parse or set-up failure returns
// these defaults, so result stays None and the caller's Win check fails as well.
struct Outcome {
    GameResult result = GameResult::None;
    // True only if the creature is still active and has a path to the top when the run ends. It is
    // separate from result, since a level can be won without it.
    bool climbed = false;
    std::string log;
};

// Plays one level from loading to the final result. It checks with EXPECT and returns early by
// hand, because the ASSERT macros of gtest work only in functions that return void.
Outcome Play(const std::string& levelFile, const std::string& script, unsigned seed) {
    Outcome out;
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    EXPECT_TRUE(catalog) << catalog.error();
    if (!catalog) return out;
    // Hand-made lessons, kept beside the test with the scripts that win them.
    auto level = LoadLevelFile(std::string(QV_SOURCE_CONTENT) + "/../tests/behaviours/levels/" + levelFile,
                               *catalog.value());
    EXPECT_TRUE(level) << level.error();
    if (!level) return out;
    auto actions = ParseSimScript(script, "script");
    EXPECT_TRUE(actions) << actions.error();
    if (!actions) return out;
    auto set = std::make_shared<GameConstructSet>();
    set->gOSet = catalog.value();
    // A list of exactly one level, so level index 0, set further down, is the level under test.
    set->levelSets = std::make_shared<GameConstructSet::LevelList>(1, level.value());

    // This state is static and outlives a run, so each case clears what an earlier one left behind
    // before the new runtime and scene exist.
    GameEvents::ClearAll();
    MainObject::FallDownCount() = 0;
    Creator::ClearRegistrations();
    RumBehavior::ResetFlyTarget();
    Runtime rt;
    // Seeded before the scene is built, so random draws made during the build repeat as well as
    // those made in play. A script fits only the colours its seed produces.
    rt.Rng().Seed(seed);
    GameConstructSet::SetInstance(set);
    MatchPlayer::CurrentLevel() = 0;
    GameBoard::GMode() = GameMode::Play;
    GameBoard::showLevelMission() = false;
    LevelSceneConfig config;
    config.levels = set;
    config.saveData = false;
    // The scene registers the special bubbles and makes the creature itself.
    LevelScene scene = BuildLevelScene(rt, config);
    PFRaiseObject* creature =
        scene.board->raiseObject ? scene.board->raiseObject->GetComponent<PFRaiseObject>() : nullptr;
    EXPECT_NE(creature, nullptr);
    if (!creature) return out;

    SimDriver driver(rt, scene, std::move(actions.value()));
    // The log gets the id of each bubble shot, or -1 when the shooter holds none, and is printed
    // when a check fails. The handler writes to out by reference, so out must outlive the scene.
    scene.shooter->ShootEvent.Add([&] {
        ShootBubble* b = scene.shooter->shootBubble();
        out.log += " shot(" + std::to_string(b ? b->ID() : -1) + ")";
    });
    // 0.0285 is close to 1/35. At that step the 3000 frames used below come to about 85 seconds of
    // game time and the 20000-frame cap to 570.
    HeadlessBackend backend(0.0285f);
    bool scriptDone = false;
    for (int frames = 0; frames < 20000; ++frames) {
        // Once Feed returns false the script is used up and Feed is not called again. Feeding
        // comes before the step, so an action is in place for the frame that follows.
        if (!scriptDone) scriptDone = !driver.Feed();
        rt.Step(backend.FrameTime());
        // A result alone does not end the run: the board must be idle and the script used up, so
        // path and result are read from a settled board.
        if (scriptDone && driver.BoardIdle() && scene.winController->Result() != GameResult::None) break;
        // Ends a run that has no result, so a script that fails to win does not go on to the frame
        // cap. Up to frame 3000 a late result can still arrive.
        if (scriptDone && driver.BoardIdle() && frames > 3000) break;
    }
    out.result = scene.winController->Result();
    out.climbed = creature->gameObject().ActiveSelf() && creature->HavePathToTop();
    if (creature->target) out.log += " goal row " + std::to_string(creature->target->RowInd);
    // Tweens, templates and listeners are static, while the scene and runtime are destroyed on
    // return. They are cleared here so that nothing left in them can refer to those objects.
    SimpleTween::ForceCancelAll();
    Creator::ClearRegistrations();
    GameEvents::ClearAll();
    return out;
}

struct LevelCase {
    const char* file;
    const char* script;
    unsigned seed;
    // Whether the creature must have an open path to the top at the end. The third case expects
    // false together with a win, so Play reports the two separately.
    bool climbs;
};

class SpecialLevelsTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SpecialLevelsTest, IsWonByItsScript) {
    const LevelCase& k = GetParam();
    Outcome o = Play(k.file, k.script, k.seed);
    EXPECT_EQ(o.result, GameResult::Win) << k.file << ":" << o.log;
    EXPECT_EQ(o.climbed, k.climbs) << k.file << ":" << o.log;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, SpecialLevelsTest,
    // Each seed gives the bubble colours its script needs.
    ::testing::Values(LevelCase{"level_011.json", R"([{"aimCell": [7, 1]}, {"aimCell": [7, 5]}])", 5, true},
                      LevelCase{"level_012.json",
                                R"([{"aimCell": [9, 5]}, {"aimCell": [7, 5]}, {"aimCell": [6, 5]}])", 17,
                                true},
                      LevelCase{"level_013.json", R"([{"aimCell": [5, 5]}])", 1, false}));

}  // namespace
}  // namespace qv
