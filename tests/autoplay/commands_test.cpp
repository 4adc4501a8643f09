// The autoplay and level-gen commands: a table of bad arguments, each one line and status 2, and a
// real autoplay run of a level file that prints its line.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/autoplay_command.h"
#include "app/level_gen_command.h"

namespace qv {
namespace {

struct CommandRun {
    int status = 0;
    std::string out, err;
};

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

std::string WriteTemp(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

TEST(AutoplayCommand, BadArgumentsGiveOneLineAndStatusTwo) {
    const std::string broken = WriteTemp("autoplay_broken.json", R"({"vertSize": "x"})");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "--level is required"},
        {{"--level", "0"}, "not within the shipped levels (1..140)"},
        {{"--level", "141"}, "not within the shipped levels"},
        {{"--level", "9-3"}, "--level needs N, A-B, all or a level file"},
        {{"--level", "1", "--seeds", "0"}, "--seeds must be from 1 to 1000"},
        {{"--level", "1", "--jobs", "0"}, "--jobs must be from 1 to 256"},
        {{"--level", "1", "--bogus"}, "unknown flag '--bogus'"},
        {{"--level", "/nonexistent/level.json"}, "/nonexistent/level.json"},
        {{"--level", broken}, "autoplay_broken.json"},
    };
    for (const auto& [args, message] : cases) {
        CommandRun r = Capture(RunAutoplayCommand, args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(LevelGenCommand, BadArgumentsGiveOneLineAndStatusTwo) {
    // Refused before any board is made: generating first would take minutes, then fail.
    const std::string notAFolder = WriteTemp("levelgen_plain_file", "x");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--out", notAFolder + "/levels.json", "--first", "1", "--seeds", "1"}, "cannot create the folder"},
        {{"--out", ::testing::TempDir(), "--first", "1", "--seeds", "1"}, "is a folder, not a file"},
        {{}, "--out FILE.json is required"},
        {{"--out", "x.json", "--first", "0"}, "--first must be from 1 to 140"},
        {{"--out", "x.json", "--seeds", "65"}, "--seeds must be from 1 to 64"},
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
    CommandRun r = Capture(RunAutoplayCommand,
                           std::vector<std::string>{"--level", level, "--seeds", "3", "--jobs", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("level 1: win 3/3 (100%), left 1.0 moves"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("slowest shot"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace qv
