// The autoplay and level-gen commands: a table of bad arguments, each one line and status 2, and a
// real autoplay run of a level file that prints its line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/autoplay_command.h"
#include "app/level_gen_command.h"
#include "app/level_sheet_command.h"

#ifdef QV_HAVE_SDL
#include <filesystem>

#include "platform/sdl/sdl_backend.h"
#endif

namespace qv {
namespace {

// What one command left behind. The two streams are kept apart so a test can require its message
// on stderr rather than accept it on either.
struct CommandRun {
    int status = 0;
    std::string out, err;
};

// Runs a command as a plain function inside the test process. Both captures must begin before the
// call, and each GetCaptured call ends its capture as well as returning the text, so every run
// leaves the streams free for the next one in a loop.
template <class Command>
CommandRun Capture(Command command, const std::vector<std::string>& args) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    CommandRun r;
    r.status = command(args);
    r.out = ::testing::internal::GetCapturedStdout();
    r.err = ::testing::internal::GetCapturedStderr();
    return r;
}

// The stream is a temporary that dies at the end of its statement, so the text is flushed and the
// file closed before the path is handed to a command. A second call with the same name overwrites
// the first file.
std::string WriteTemp(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

TEST(AutoplayCommand, BadArgumentsGiveOneLineAndStatusTwo) {
    // Well-formed JSON with a string where a number belongs, so the failure comes from the content
    // and not from the syntax.
    const std::string broken = WriteTemp("autoplay_broken.json", R"({"vertSize": "x"})");
    // Each message is a fragment to be found in stderr. The numbers sit at the edges: 0 and 141
    // fall just outside 1..140, 1-1001 is one seed over the limit, and 9-3 runs backwards.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "--level is required"},
        {{"--level", "0"}, "not within the shipped levels (1..140)"},
        {{"--level", "141"}, "not within the shipped levels"},
        {{"--level", "9-3"}, "--level needs N, A-B, all or a level file"},
        {{"--level", "1", "--seeds", "0"}, "--seeds needs K or A-B, at most 1000 seeds, got '0'"},
        {{"--level", "1", "--seeds", "9-3"}, "--seeds needs K or A-B"},
        {{"--level", "1", "--seeds", "1-1001"}, "at most 1000 seeds"},
        {{"--level", "1", "--skill", "clumsy"}, "--skill takes careful, casual or exact"},
        {{"--level", "1", "--jobs", "0"}, "--jobs must be from 1 to 256"},
        {{"--level", "1", "--bogus"}, "unknown flag '--bogus'"},
        {{"--level", "/nonexistent/level.json"}, "/nonexistent/level.json"},
        {{"--level", broken}, "autoplay_broken.json"},
    };
    for (const auto& [args, message] : cases) {
        CommandRun r = Capture(RunAutoplayCommand, args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        // Exactly one newline means the message is ended by one and no second line, such as a
        // usage text, follows it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(LevelGenCommand, BadArgumentsGiveOneLineAndStatusTwo) {
    // Refused before any board is made: generating first would take minutes, then fail.
    const std::string notAFolder = WriteTemp("levelgen_plain_file", "x");
    // The first path treats a plain file as a folder, so no folder can be made there; the second
    // names an existing folder as the output file.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--out", notAFolder + "/levels.json", "--first", "1", "--seeds", "1"}, "cannot create the folder"},
        {{"--out", ::testing::TempDir(), "--first", "1", "--seeds", "1"}, "is a folder, not a file"},
        {{}, "--out FILE.json is required"},
        {{"--out", "x.json", "--first", "0"}, "--first must be from 1 to 140"},
        {{"--out", "x.json", "--seeds", "201"}, "--seeds must be from 1 to 200"},
        {{"--out", "x.json", "--only", "0"}, "--only needs level numbers from 1 to 140"},
        {{"--out", "x.json", "--only", "3,x"}, "got '3,x'"},
        {{"--out", "x.json", "--catalog", "/nonexistent/catalog.json"}, "/nonexistent/catalog.json"},
    };
    for (const auto& [args, message] : cases) {
        CommandRun r = Capture(RunLevelGenCommand, args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(AutoplayCommand, PlaysALevelFileAndPrintsItsLine) {
    const std::string level = WriteTemp("autoplay_pair.json", R"({"vertSize": 8, "horSize": 11,
      "levelMission": {"movesConstrain": 2, "gameTargetID": 400001},
      "cells": [{"row": 2, "column": 4, "gridObjects": [{"id": 10}]},
                {"row": 2, "column": 5, "gridObjects": [{"id": 10}]}]})");
    CommandRun r = Capture(RunAutoplayCommand, std::vector<std::string>{"--level", level, "--seeds", "3",
                                                                        "--jobs", "2", "--skill", "exact"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The first shot can pop the pair, leaving one of the two moves. With that on all three seeds
    // the average is 1.0.
    EXPECT_NE(r.out.find("level 1: win 3/3 (100%), left 1.0 moves"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("slowest shot"), std::string::npos) << r.out;
}

TEST(LevelSheetCommand, BadArgumentsGiveOneLineAndStatusTwo) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "--out FILE.png is required"},
        {{"--out", "x.png", "--columns", "0"}, "--columns must be from 1 to 40"},
        {{"--out", "x.png", "--tile", "8"}, "--tile must be from 32 to 1080"},
        {{"--out", "x.png", "--first", "141"}, "--first must be from 1 to 140"},
        {{"--out", "x.png", "--levels", "/nonexistent/levels.json"}, "/nonexistent/levels.json"},
    };
    for (const auto& [args, message] : cases) {
        CommandRun r = Capture(RunLevelSheetCommand, args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Two levels played in the real scene and drawn by the renderer, off screen, into one picture.
TEST(LevelSheetCommand, DrawsTheLevelsIntoOnePicture) {
    const std::string out = ::testing::TempDir() + "sheet.png";
    // Removes a sheet left by an earlier run, which could otherwise pass the checks below.
    std::remove(out.c_str());
    CommandRun r =
        Capture(RunLevelSheetCommand, std::vector<std::string>{"--out", out, "--first", "3", "--count", "2",
                                                               "--columns", "2", "--tile", "64"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Two 64-pixel tiles take 128 of the 140 pixels. The height is left open here and compared
    // with the decoded picture further down.
    EXPECT_NE(r.out.find("(2 levels, 140x"), std::string::npos) << r.out;
    // Binary mode matters: text mode on Windows would alter the line endings inside the signature.
    std::ifstream png(out, std::ios::binary);
    // Starts as eight zero bytes, so a missing or short file cannot match the signature.
    std::string head(8, '\0');
    png.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
#ifdef QV_HAVE_SDL
    // It reads back as the picture it printed, and it is compressed: the sheet of all the levels
    // is meant to be kept beside the docs.
    FrameImage sheet;
    std::string error;
    ASSERT_TRUE(LoadPngImage(out, sheet, error)) << error;
    EXPECT_EQ(sheet.width, 140);
    EXPECT_NE(r.out.find("140x" + std::to_string(sheet.height) + ")"), std::string::npos) << r.out;
    // Four bytes a pixel, widened before multiplying so the product is not computed in int. At
    // width 140 that is 560 bytes a row, so the file must stay below 280 bytes for each row.
    const auto raw =
        static_cast<std::uintmax_t>(sheet.width) * static_cast<std::uintmax_t>(sheet.height) * 4u;
    EXPECT_LT(std::filesystem::file_size(out), raw / 2);
#endif
}

}  // namespace
}  // namespace qv
