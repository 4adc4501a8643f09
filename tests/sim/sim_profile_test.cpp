// The simulator with a data folder: what one run stores, the next run sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sim_run.h"

namespace qv {
namespace {

using namespace sim_test;

// One move on a board that one shot cannot clear.
const char* kOneMoveLevel = R"({"vertSize": 8, "horSize": 7, "backGroundNumber": 0,
  "levelMission": {"description": "Pop all", "gameTargetID": 400001, "gameTargetCount": 0, "movesConstrain": 1},
  "cells": [
    {"row": 2, "column": 0, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 1, "gridObjects": [{"id": 11}]},
    {"row": 2, "column": 2, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 3, "gridObjects": [{"id": 11}]},
    {"row": 2, "column": 4, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 5, "gridObjects": [{"id": 11}]},
    {"row": 2, "column": 6, "gridObjects": [{"id": 10}]}, {"row": 3, "column": 0, "gridObjects": [{"id": 11}]},
    {"row": 3, "column": 2, "gridObjects": [{"id": 11}]}, {"row": 3, "column": 4, "gridObjects": [{"id": 11}]}
  ]})";

// A cluster of one colour: the first straight shot clears it.
const char* kTrivialLevel = R"({"vertSize": 8, "horSize": 7, "backGroundNumber": 0,
  "levelMission": {"description": "Pop all", "gameTargetID": 400001, "gameTargetCount": 0, "movesConstrain": 5},
  "cells": [
    {"row": 2, "column": 2, "gridObjects": [{"id": 10}]}, {"row": 2, "column": 3, "gridObjects": [{"id": 10}]},
    {"row": 2, "column": 4, "gridObjects": [{"id": 10}]}, {"row": 3, "column": 2, "gridObjects": [{"id": 10}]},
    {"row": 3, "column": 3, "gridObjects": [{"id": 10}]}, {"row": 4, "column": 3, "gridObjects": [{"id": 10}]}
  ]})";

class SimProfile : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = ::testing::TempDir() + "qv_sim_profile_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dataDir);
        shot = WriteTemp(Name() + "_shot.json", R"([{"angle": 90}])");
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    SimRun Play(const char* level, const std::string& script,
                const std::string& clock = "01/01/2026 12:00:00") {
        std::string file = WriteTemp(Name() + "_level.json", level);
        std::vector<std::string> args{"--level", file,  "--data-dir", dataDir,
                                      "--clock", clock, "--seed",     "2"};
        if (!script.empty()) {
            args.push_back("--script");
            args.push_back(script);
        }
        SimRun r = RunSim(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r;
    }

    // Tests run in parallel processes: every file of a test carries its name.
    static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    std::string dataDir, shot;
};

TEST_F(SimProfile, LevelLostOnItsLastMoveTakesOneStoredLife) {
    SimRun lost = Play(kOneMoveLevel, shot);
    EXPECT_EQ(lost.out["result"], "Loose");
    EXPECT_EQ(lost.out["movesLeft"], 0);
    EXPECT_EQ(lost.out["profile"]["lives"], 4);
    EXPECT_EQ(lost.out["windows"], nlohmann::json::array({"failed"}));
    // The next run reads the store: the life stays gone, the coins are the same.
    SimRun again = Play(kOneMoveLevel, "");
    EXPECT_EQ(again.out["profile"]["lives"], 4);
    EXPECT_EQ(again.out["profile"]["coins"], lost.out["profile"]["coins"]);
}

TEST_F(SimProfile, WonLevelRaisesTopPassedLevelAndStoresItsStars) {
    SimRun won = Play(kTrivialLevel, shot);
    ASSERT_EQ(won.out["result"], "Win") << won.out.dump();
    EXPECT_EQ(won.out["windows"], nlohmann::json::array({"victory"}));
    EXPECT_EQ(won.out["profile"]["topPassedLevel"], 0);
    EXPECT_GE(won.out["profile"]["levelStars"].get<int>(), 1);
    SimRun again = Play(kTrivialLevel, "");
    EXPECT_EQ(again.out["profile"]["topPassedLevel"], 0);
    EXPECT_EQ(again.out["profile"]["levelStars"], won.out["profile"]["levelStars"]);
    EXPECT_EQ(again.out["profile"]["levelScore"], won.out["profile"]["levelScore"]);
}

TEST_F(SimProfile, LivesRefillOnTheClockBetweenRuns) {
    Play(kOneMoveLevel, shot);                                      // 5 -> 4, the countdown starts at 12:00
    SimRun two = Play(kOneMoveLevel, shot, "01/01/2026 12:05:00");  // 4 -> 3
    EXPECT_EQ(two.out["profile"]["lives"], 3);
    // 50 minutes after the countdown began: two lives of 20 minutes each have come back.
    SimRun later = Play(kOneMoveLevel, "", "01/01/2026 12:50:00");
    EXPECT_EQ(later.out["profile"]["lives"], 5);
}

}  // namespace
}  // namespace qv
