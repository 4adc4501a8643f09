// The whole game in the real window, on the keyboard alone: the title screen, the map, a level
// entered from the map and won, back to the map; then, after the program is started again, the
// progress is still there. The game reads a content folder made here: two levels that one straight
// shot wins.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "window_run.h"

namespace qv {
namespace {

using namespace window_test;

std::string Temp(const std::string& name) {
    return window_test::Temp("qv_loop_", name);
}

// Three rows of one colour: the launcher can only load that colour, and a straight shot up bursts
// the whole board.
std::string OneShotLevel() {
    std::string cells;
    for (int row = 2; row <= 4; ++row) {
        for (int col = 0; col < 11; ++col) {
            if (!cells.empty()) cells += ",";
            cells += R"({"row": )" + std::to_string(row) + R"(, "column": )" + std::to_string(col) +
                     R"(, "gridObjects": [{"id": )" + std::to_string(10) + "}]}";
        }
    }
    return R"({"vertSize": 7, "horSize": 11, "backGroundNumber": 0,
      "levelMission": {"description": "Pop all the bubbles", "movesConstrain": 20, "gameTargetID": 400001, "gameTargetCount": 0},
      "cells": [)" +
           cells + "]}";
}

std::string MakeContent() {
    std::string dir = Temp("content");
    std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "/levels' && cp '" +
                 std::string(QV_SOURCE_CONTENT) + "/catalog.json' '" + dir + "/'")
                    .c_str());
    Write(dir + "/levels/one.json", OneShotLevel());
    Write(dir + "/levels.json", R"({"levels": ["levels/one.json", "levels/one.json"], "unLimited": false})");
    return dir;
}

WindowRun RunGame(const std::string& content, const std::string& dataDir, const std::string& args) {
    return RunInWindow("QVBUBBLES_CONTENT_DIR='" + content + "'",
                       "--no-sound --seed 4 --data-dir '" + dataDir + "' " + args);
}

// Share of pixels that clearly differ between two frames, between the map's header and its Play
// button.
double Changed(const FrameImage& a, const FrameImage& b) {
    if (a.width != b.width || a.height != b.height) return 1.0;
    int changed = 0, all = 0;
    for (int y = static_cast<int>(0.1 * a.height); y < static_cast<int>(0.86 * a.height); ++y) {
        for (int x = 0; x < a.width; ++x, ++all) {
            std::uint32_t p = a.At(x, y), q = b.At(x, y);
            int d = 0;
            for (int shift = 0; shift < 24; shift += 8)
                d += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
            if (d > 90) ++changed;
        }
    }
    return static_cast<double>(changed) / all;
}

// Gold in the victory window's star slots.
int VictoryGold(const FrameImage& img) {
    int gold = 0;
    for (int y = static_cast<int>(0.3 * img.height); y < static_cast<int>(0.46 * img.height); ++y) {
        for (int x = 0; x < img.width; ++x) {
            std::uint32_t p = img.At(x, y);
            int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                b = static_cast<int>((p >> 16) & 0xFF);
            if (r > 200 && g > 140 && b < 100) ++gold;
        }
    }
    return gold;
}

TEST(GameLoop, FromTheTitleThroughTheMapToAWonLevelAndBackWithProgressKept) {
    if (!HaveXvfb()) GTEST_SKIP() << "no xvfb-run: window tests need an X server (install xvfb and xauth)";
    const std::string content = MakeContent(), data = Temp("data");
    std::system(("rm -rf '" + data + "' " + Temp("*.png")).c_str());
    const std::string mapBefore = Temp("map_before.png"), victory = Temp("victory.png"),
                      mapAfter = Temp("map_after.png"), mapRestarted = Temp("map_restarted.png");
    // Enter on the title opens the map, Enter there plays level 1, Enter starts it from its mission
    // window and closes its tutorial card; the shot is the level script's. The won level's window
    // shows its stars; Escape leaves it for the map. A new player is first offered the day's
    // reward on the map: Enter claims it. Each picture waits for what it shows, whatever the pace
    // of the frames.
    Write(Temp("ui.json"), R"([{"press": "Enter"}, {"waitObject": "DailyRewardWindow"}, {"press": "Enter"},
        {"waitGone": "DailyRewardWindow"}, {"waitScene": "map"}, {"waitKey": "Enter"}, {"screenshot": ")" +
                               mapBefore + R"("}, {"press": "Enter"}, {"press": "Enter"},
        {"waitObject": "TutorialCard"}, {"pressWhile": "TutorialCard"}, {"waitObject": "VictoryWindow"}, {"waitStill": "VictoryWindow"}, {"screenshot": ")" +
                               victory + R"("},
        {"press": "Escape"}, {"waitScene": "map"}, {"waitKey": "Enter"}, {"screenshot": ")" +
                               mapAfter + R"("},
        {"quit": true}])");
    Write(Temp("shot.json"), R"([{"angle": 90}])");
    // The time limit only stops a run that went wrong.
    const WindowRun first = RunGame(
        content, data,
        "--ui-script '" + Temp("ui.json") + "' --play-script '" + Temp("shot.json") + "' --quit-after 120");
    ASSERT_EQ(first.status, 0) << first;
    // Started again: the title, then the map.
    Write(Temp("ui2.json"),
          R"([{"press": "Enter"}, {"waitScene": "map"}, {"waitKey": "Enter"}, {"screenshot": ")" +
              mapRestarted + R"("}, {"quit": true}])");
    const WindowRun second =
        RunGame(content, data, "--ui-script '" + Temp("ui2.json") + "' --quit-after 120");
    ASSERT_EQ(second.status, 0) << second;

    FrameImage before = LoadPng(mapBefore), after = LoadPng(mapAfter), restarted = LoadPng(mapRestarted);
    EXPECT_GT(VictoryGold(LoadPng(victory)), 500) << "the victory window with a gold star";
    // Back on the map the first level looks passed, and it looks the same after the restart (only
    // the avatar's sway and the countdown may differ).
    EXPECT_GT(Changed(before, after), 0.002);
    EXPECT_LT(Changed(after, restarted), 0.01);

    // The profile on disk agrees: level 1 passed, so level 2 is the active one.
    std::string report = Temp("report.json");
    std::string cmd = "QVBUBBLES_CONTENT_DIR='" + content + "' " + std::string(QV_BINARY) +
                      " sim --level 2 --data-dir '" + data + "' --max-frames 2 >'" + report + "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::stringstream text;
    text << std::ifstream(report).rdbuf();
    EXPECT_NE(text.str().find("\"topPassedLevel\":0"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace qv
