/*
 * Runs AppMain inside the test process and checks its status and captured output, and tests the
 * Flags parser directly. Bad command lines come from one table, each expected to fail with a
 * single line on stderr. The help tests capture stdout instead and expect status 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/app_main.h"
#include "app/flags.h"

namespace qv {
namespace {

struct Case {
    std::vector<std::string> args;
    int status;
    // Only a fragment has to match, so a case can stop short, as the one ending in 'the game has '
    // does.
    std::string stderrPart;
};

TEST(CommandLine, BadFlagsExitWithStatusTwoAndNameTheFlag) {
    const Case cases[] = {
        {{"--bogus"}, 2, "unknown flag '--bogus'"},
        {{"--seed", "abc"}, 2, "--seed needs a whole number, got 'abc'"},
        {{"--seed"}, 2, "--seed needs a value"},
        {{"--log=yes"}, 2, "--log takes no value"},
        {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
        {{"--data-dir="}, 2, "--data-dir needs a value (DIR), not an empty one"},
        {{"--data-dir", "--headless"}, 2, "--data-dir needs a value (DIR), not the flag --headless"},
        {{"--level", "99999", "--headless"}, 2, "flag --level 99999: the game has "},
        {{"sim", "--level", "1", "--frame-time", "1e-50"}, 2, "--frame-time must be above 0"},
        {{"sim", "--level", "1", "--data-dir="}, 2, "--data-dir needs a value"},
        {{"--ui-script", "/dev/zero", "--headless"}, 2, "/dev/zero: is not a plain file"},
        {{"--renderer", "opengl"}, 2, "--renderer needs auto, software or gpu, not 'opengl'"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        int status = AppMain(c.args);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.args[0];
        EXPECT_NE(err.find(c.stderrPart), std::string::npos) << err;
        // An added usage text or second error would raise the count above 1, and a message without
        // its closing newline would give 0.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
    }
}

TEST(CommandLine, HelpListsEveryFlag) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(AppMain({"--help"}), 0);
    std::string out = testing::internal::GetCapturedStdout();
    for (const char* f : {"--help", "--version", "--data-dir", "--seed", "--log"}) {
        EXPECT_NE(out.find(f), std::string::npos) << f;
    }
}

TEST(CommandLine, EverySubCommandPrintsItsUsageForHelp) {
    for (const char* command : {"validate", "icon", "autoplay", "level-gen", "sim", "edit"}) {
        for (const char* ask : {"--help", "-h"}) {
            testing::internal::CaptureStdout();
            EXPECT_EQ(AppMain({command, ask}), 0) << command;
            const std::string out = testing::internal::GetCapturedStdout();
            // Searching backwards from position 0 can match only at the very start, so the usage
            // line must come first; the space after the command keeps a longer name from matching.
            EXPECT_EQ(out.rfind(std::string("usage: qvbubbles ") + command + " ", 0), 0u) << out;
        }
    }
}

TEST(CommandLine, FlagsAcceptInlineAndSeparateValues) {
    Flags flags({{"--seed", "N", ""}, {"--data-dir", "DIR", ""}});
    std::string error;
    // One call covers both forms, the value after '=' and the value as the next argument;
    // file.json belongs to neither flag and so ends up positional.
    ASSERT_TRUE(flags.Parse({"--seed=42", "--data-dir", "/tmp/x", "file.json"}, error)) << error;
    long long seed = 0;
    ASSERT_TRUE(flags.GetInt("--seed", seed, error));
    EXPECT_EQ(seed, 42);
    EXPECT_EQ(flags.Get("--data-dir"), "/tmp/x");
    EXPECT_EQ(flags.Positional(), std::vector<std::string>{"file.json"});
}

}  // namespace
}  // namespace qv
