/*
 * Runs the simulator command with argument lists and checks its exit status, its JSON output and
 * its error text. Levels and scripts are written to temporary files whose paths go in as
 * arguments, while a bare number picks a shipped level. A script is a list of steps played in
 * order, and the report has one entry per shot, along with the result, the moves and the boosters
 * left. The status is asserted before the output is read, so a failed run shows its own error
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "sim_run.h"

namespace qv {
namespace {

using namespace sim_test;
using nlohmann::json;

// A small level: a small cluster hanging from the middle of the ceiling,
// all of one colour, so every shot joins it.
const char* kLevel = R"({"vertSize": 8, "horSize": 7, "backGroundNumber": 0,
  "levelMission": {"description": "Pop all", "gameTargetID": 400001, "gameTargetCount": 0, "movesConstrain": 3},
  "cells": [
    {"row": 2, "column": 2, "gridObjects": [{"id": 10}]},
    {"row": 2, "column": 3, "gridObjects": [{"id": 10}]},
    {"row": 2, "column": 4, "gridObjects": [{"id": 10}]},
    {"row": 3, "column": 2, "gridObjects": [{"id": 10}]},
    {"row": 3, "column": 3, "gridObjects": [{"id": 10}]},
    {"row": 4, "column": 3, "gridObjects": [{"id": 10}]}
  ]})";

// The level holds six bubbles, so at least six collected means that the whole group burst. One of
// its three moves is spent, which leaves 2.
TEST(SimCommand, ScriptedShotBurstsTheGroupAndRepeatsExactly) {
    std::string level = WriteTemp("sim_level.json", kLevel);
    std::string script = WriteTemp("sim_script.json", R"([{"angle": 90}])");
    SimRun a = RunSim({"--level", level, "--script", script, "--seed", "7"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(a.out["shots"].size(), 1u);
    const json& shot = a.out["shots"][0];
    // One colour on the board: the straight shot joins the group and everything bursts.
    EXPECT_GE(shot["collected"].size(), 6u) << shot.dump();
    EXPECT_GT(shot["score"].get<int>(), 0);
    EXPECT_EQ(a.out["result"], "Win");
    EXPECT_EQ(a.out["movesLeft"], 2);
    // The same level, script and seed must give the same report down to the last character, so a
    // value that differs from run to run, such as a real time, would break this test if it were
    // put in the output.
    SimRun b = RunSim({"--level", level, "--script", script, "--seed", "7"});
    EXPECT_EQ(a.out.dump(), b.out.dump());
}

TEST(SimCommand, ABoosterPressedBeforeAShotIsSpentOnIt) {
    // The script has two steps but makes one shot: pressing the booster is not a shot of its own.
    // The count starts at 2 and ends at 1.
    std::string script = WriteTemp("sim_booster.json", R"([{"booster": 300002}, {"angle": 90}])");
    // Boosters open from the fifth level; the whole-board booster clears far more than a group.
    SimRun r = RunSim({"--level", "5", "--boosters", "300002:2", "--script", script});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out["boosters"]["300002"], 1);
    ASSERT_EQ(r.out["shots"].size(), 1u);
    EXPECT_GT(r.out["shots"][0]["collected"].size(), 20u);
}

TEST(SimCommand, BadArgumentsGiveOneLineAndStatusTwo) {
    // The file is valid JSON, so the refusal comes from the unknown action and not from parsing.
    std::string badScript = WriteTemp("bad_script.json", R"([{"jump": 1}])");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "--level is required"},
        {{"--level", "1", "--bogus"}, "unknown flag '--bogus'"},
        {{"--level", "999"}, "--level 999 is not a shipped level"},
        {{"--level", "1", "--frame-time", "0"}, "--frame-time must be above 0"},
        {{"--level", "1", "--clock", "yesterday"}, "--clock needs"},
        {{"--level", "1", "--script", badScript}, "unknown action 'jump'"},
        {{"--level", "/nonexistent/level.json"}, "/nonexistent/level.json"},
        {{"--level", "1", "--boosters", "300000"}, "--boosters needs ID:COUNT"},
    };
    // Each message is matched as a fragment, so the words around it may change. Exactly one line
    // break means one complete line, without a usage text or a second error after it.
    for (const auto& [args, message] : cases) {
        SimRun r = RunSim(args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
}  // namespace qv
