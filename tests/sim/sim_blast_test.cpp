// A bomb blast cutting off part of the board, played through the simulator: what the blast leaves
// hanging from nothing falls in the same shot and scores.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "sim_run.h"

namespace qv {
namespace {

using namespace sim_test;
using nlohmann::json;

// The bomb (20) hangs from the ceiling beside a red that holds a small island of reds below it;
// nothing else holds the island. A red shot at the bomb lands under it and matches nothing, so
// the shot's own drop step comes before the blast.
const char* kBombLevel = R"({"vertSize": 10, "horSize": 11, "backGroundNumber": 0,
  "levelMission": {"description": "Pop all", "gameTargetID": 400001, "gameTargetCount": 0, "movesConstrain": 5},
  "cells": [
    {"row": 2, "column": 2, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 3, "gridObjects": [{"id": 20}]},
    {"row": 3, "column": 1, "gridObjects": [{"id": 10}]},
    {"row": 4, "column": 0, "gridObjects": [{"id": 10}]}, {"row": 4, "column": 1, "gridObjects": [{"id": 10}]},
    {"row": 5, "column": 0, "gridObjects": [{"id": 10}]}
  ]})";

TEST(SimBlast, WhatTheBlastCutsOffFallsInTheSameShotAndScores) {
    SimRun r = RunSim({"--level", WriteTemp("blast_island.json", kBombLevel), "--script",
                       WriteTemp("blast_shot.json", R"([{"aimCell": [2, 3]}])")});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out["shots"].size(), 1u);
    const json& shot = r.out["shots"][0];
    EXPECT_EQ(shot["hit"], json::array({2, 3})) << shot.dump();
    for (const json& row : r.out["rows"])
        for (const json& id : row) EXPECT_TRUE(id.is_null()) << r.out["rows"].dump();
    // The blast: the bomb, the red beside it and the shot bubble, 10 each; the island's four reds
    // fall at the bubble score of a shot that burst nothing, 10 each.
    EXPECT_EQ(shot["score"], 70) << shot.dump();
    EXPECT_GT(shot["fallFrames"].get<int>(), 0);
    EXPECT_EQ(r.out["result"], "Win");
}

}  // namespace
}  // namespace qv
