// The level editor in a real window under Xvfb: the board of the edited level and the editor's
// panel are drawn, and opening and closing the editor writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "window_run.h"

namespace qv {
namespace {

using window_test::RunInWindow;
using window_test::WindowRun;

std::string EditorTemp(const std::string& name) {
    return ::testing::TempDir() + "qv_editor_window_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Counts {
    int vivid = 0;  // glossy bubbles and the palette's pictures
    int dark = 0;   // the editor's panel
};

Counts Count(const FrameImage& img, double fromY, double toY) {
    Counts n;
    for (int y = static_cast<int>(fromY * img.height); y < static_cast<int>(toY * img.height); ++y) {
        for (int x = 0; x < img.width; ++x) {
            std::uint32_t p = img.At(x, y);
            int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
            int hi = std::max({r, g, b}), lo = std::min({r, g, b});
            if (hi - lo > 110 && hi > 140) ++n.vivid;
            if (hi < 60) ++n.dark;
        }
    }
    return n;
}

// The shipped catalog and first level in a list of their own; returns the folder.
std::string MakeContent() {
    namespace fs = std::filesystem;
    const std::string content = EditorTemp("content");
    fs::remove_all(content);
    fs::create_directories(content + "/levels");
    fs::copy_file(std::string(QV_SOURCE_CONTENT) + "/catalog.json", content + "/catalog.json");
    // A full 11-wide board of five rows, so that the clicks below meet known cells.
    std::string cells;
    for (int row = 2; row < 7; ++row)
        for (int column = 0; column < (row % 2 ? 10 : 11); ++column)
            cells += std::string(cells.empty() ? "" : ",") + R"({"row": )" + std::to_string(row) +
                     R"(, "column": )" + std::to_string(column) + R"(, "gridObjects": [{"id": )" +
                     std::to_string(10 + (row + column / 3) % 4) + "}]}";
    std::ofstream(content + "/levels/level_001.json")
        << R"({"vertSize": 12, "horSize": 11, "levelMission": {"description": "Pop all the bubbles",
              "movesConstrain": 30, "gameTargetID": 400001}, "cells": [)"
        << cells << "]}";
    std::ofstream(content + "/levels.json") << R"({"levels": ["levels/level_001.json"]})";
    return content;
}

// Runs the editor on the content with this ui script; the time limit only stops a run that went
// wrong.
WindowRun RunEditor(const std::string& content, const std::string& ui) {
    const std::string script = EditorTemp("script.json");
    std::ofstream(script) << ui;
    WindowRun run =
        RunInWindow("", "edit '" + content + "/levels.json' --ui-script '" + script + "' --quit-after 120");
    std::filesystem::remove(script);
    return run;
}

FrameImage LoadShot(const std::string& path) {
    FrameImage img = window_test::LoadPng(path);
    std::filesystem::remove(path);
    return img;
}

class EditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!window_test::HaveXvfb()) GTEST_SKIP() << "no xvfb-run";
        content = MakeContent();
        level = content + "/levels/level_001.json";
    }
    void TearDown() override { std::filesystem::remove_all(content); }
    std::string content, level;
};

TEST_F(EditorWindow, ShowsTheLevelAndThePanelAndWritesNothing) {
    const std::string before = Slurp(level);
    const std::string shot = EditorTemp("editor.png");
    const WindowRun run =
        RunEditor(content, R"([{"waitScene": "editor"}, {"screenshot": ")" + shot + R"("}, {"quit": true}])");
    ASSERT_EQ(run.status, 0) << run;
    FrameImage img = LoadShot(shot);
    ASSERT_GT(img.width, 100);
    // The level's bubbles at the top, the panel with the palette at the bottom.
    EXPECT_GT(Count(img, 0.05, 0.3).vivid, 20000);
    EXPECT_GT(Count(img, 0.67, 1.0).dark, img.width * img.height / 10);
    EXPECT_GT(Count(img, 0.67, 0.72).vivid, 2000);
    EXPECT_EQ(Slurp(level), before);
}

// Real clicks: the second bubble kind of the palette onto the first ceiling cell, Save; then a
// test-play with Enter and back with Escape.
TEST_F(EditorWindow, PaintsSavesAndTestPlaysWithRealInput) {
    const std::string play = EditorTemp("play.png"), back = EditorTemp("back.png");
    // Each step waits for the scene it acts on: the editor, then the test-play ready for a shot.
    const WindowRun run = RunEditor(content, R"([{"waitScene": "editor"}, {"click": [0.2083, 0.6953]},
        {"click": [0.0556, 0.1116]}, {"click": [0.9111, 0.9336]}, {"key": "Enter"}, {"waitScene": "level"},
        {"waitLevel": "ready"}, {"screenshot": ")" +
                                                 play + R"("}, {"key": "Escape"}, {"waitScene": "editor"},
        {"screenshot": ")" + back + R"("}, {"quit": true}])");
    ASSERT_EQ(run.status, 0) << run;

    const std::string saved = Slurp(level);
    EXPECT_NE(saved.find(R"({"row":2,"column":0,"gridObjects":[{"id":11}]})"), std::string::npos) << saved;
    FrameImage inPlay = LoadShot(play), inEditor = LoadShot(back);
    ASSERT_GT(inPlay.width, 100);
    ASSERT_EQ(inEditor.width, inPlay.width);
    // In play the panel is gone and the launcher holds a bubble; back in the editor the panel is.
    const int panelDark = Count(inEditor, 0.67, 1.0).dark;
    EXPECT_GT(panelDark, inEditor.width * inEditor.height / 10);
    EXPECT_LT(Count(inPlay, 0.67, 1.0).dark, panelDark / 2);
    EXPECT_GT(Count(inPlay, 0.8, 1.0).vivid, 1000);
}

}  // namespace
}  // namespace qv
