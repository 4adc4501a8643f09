// The pace of play, in simulator frames: how soon a shot lands, how soon the next shot may go,
// and how soon dropped bubbles are off the screen.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "sim_run.h"

namespace qv {
namespace {

using namespace sim_test;
using nlohmann::json;

constexpr double kFrame = 0.0285;  // the simulator's default frame time

double Seconds(const json& frames) {
    return frames.get<double>() * kFrame;
}

// One red hanging from the left of the ceiling: a straight shot meets nothing but the ceiling.
const char* kOpenCeiling = R"({"vertSize": 10, "horSize": 11, "backGroundNumber": 0,
  "levelMission": {"description": "Pop all", "gameTargetID": 400001, "gameTargetCount": 0, "movesConstrain": 5},
  "cells": [{"row": 2, "column": 0, "gridObjects": [{"id": 10}]}]})";

// Two reds hold a column of stones: a red shot into the ceiling beside them bursts the pair, and
// the stones fall. The last shot clears the board, and what is left falls with the win.
const char* kHangingStones = R"({"vertSize": 12, "horSize": 11, "backGroundNumber": 0,
  "levelMission": {"description": "Pop all", "gameTargetID": 400001, "gameTargetCount": 0, "movesConstrain": 5},
  "cells": [
    {"row": 2, "column": 0, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 1, "gridObjects": [{"id": 10}]},
    {"row": 3, "column": 0, "gridObjects": [{"id": 16}]},
    {"row": 4, "column": 0, "gridObjects": [{"id": 16}]}, {"row": 4, "column": 1, "gridObjects": [{"id": 16}]},
    {"row": 5, "column": 0, "gridObjects": [{"id": 16}]},
    {"row": 6, "column": 0, "gridObjects": [{"id": 16}]}, {"row": 6, "column": 1, "gridObjects": [{"id": 16}]},
    {"row": 7, "column": 0, "gridObjects": [{"id": 16}]},
    {"row": 8, "column": 0, "gridObjects": [{"id": 16}]}, {"row": 8, "column": 1, "gridObjects": [{"id": 16}]}
  ]})";

TEST(SimPace, AStraightShotReachesTheCeilingInAboutHalfASecond) {
    SimRun r = RunSim({"--level", WriteTemp("pace_open.json", kOpenCeiling), "--script",
                       WriteTemp("pace_up.json", R"([{"angle": 90}])")});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out["shots"].size(), 1u);
    const json& shot = r.out["shots"][0];
    ASSERT_EQ(shot["landing"], json::array({2, 5})) << "it flew up to the ceiling";
    EXPECT_GE(Seconds(shot["flightFrames"]), 0.38) << shot.dump();
    EXPECT_LE(Seconds(shot["flightFrames"]), 0.52) << shot.dump();
}

// From a release to the next release the board can take: the aim of the next shot needs one
// frame with the finger down, the release another.
TEST(SimPace, TheNextStraightShotCanGoWithinOnePointTwoSeconds) {
    const std::string script =
        WriteTemp("pace_straight.json", R"([{"angle": 90}, {"angle": 88}, {"angle": 92}, {"angle": 90},
                                           {"angle": 86}, {"angle": 94}, {"angle": 90}, {"angle": 90}])");
    int shots = 0;
    for (int level = 1; level <= 140; level += 7) {
        SCOPED_TRACE("level " + std::to_string(level));
        SimRun r = RunSim({"--level", std::to_string(level), "--seed", "3", "--script", script});
        ASSERT_EQ(r.status, 0) << r.err;
        for (const json& shot : r.out["shots"]) {
            // The shot that ends the level has no next one.
            if (shot["readyFrames"].is_null()) continue;
            ++shots;
            EXPECT_LE((shot["readyFrames"].get<double>() + 2) * kFrame, 1.2) << shot.dump();
        }
    }
    EXPECT_GT(shots, 100);
}

TEST(SimPace, DroppedBubblesAreGoneWithinASecondAndAHalf) {
    const std::string level = WriteTemp("pace_stones.json", kHangingStones);
    const std::string script = WriteTemp("pace_drop.json", R"([{"aimCell": [2, 2]}])");
    for (const char* seed : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        SimRun r = RunSim({"--level", level, "--seed", seed, "--script", script});
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.out["shots"].size(), 1u);
        const json& shot = r.out["shots"][0];
        ASSERT_EQ(shot["fell"].size(), 9u) << shot.dump();
        EXPECT_GT(shot["fallFrames"].get<int>(), 0);
        EXPECT_LE(Seconds(shot["fallFrames"]), 1.5) << shot.dump();
        // Nothing is left: the level is won, and its window waits the usual three seconds only.
        EXPECT_EQ(r.out["result"], "Win");
        EXPECT_LE(r.out["frames"].get<double>() * kFrame, 3.0 + 1.5 + 1.0);
    }
}

}  // namespace
}  // namespace qv
