/*
 * Runs the whole program through its entry function with command-line arguments, then judges it by
 * exit status, error output and the files it leaves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/app_main.h"
#include "platform/analytics.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Covers a wrong value and a value missing at the end of the arguments.
TEST(ServiceFlags, BadValuesExitWithStatusTwoAndNameTheFlag) {
    struct Case {
        std::vector<std::string> args;
        std::string stderrPart;
    };
    const Case cases[] = {
        {{"--ads", "sometimes"}, "flag --ads needs local, off or fail-once, not 'sometimes'"},
        {{"--analytics", "cloud"}, "flag --analytics needs file, stdout or off, not 'cloud'"},
        {{"--ads"}, "--ads needs a value"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        const int status = AppMain(c.args);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << c.args[0];
        EXPECT_NE(err.find(c.stderrPart), std::string::npos) << err;
        // Exactly one line break means no usage text or second error follows the message.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
    }
}

TEST(ServiceFlags, AnalyticsGoToTheDataFolderOnlyWhenAskedAndTheSessionLeavesNoBackEndBehind) {
    for (const std::string target : {"file", "off"}) {
        const fs::path dir = fs::path(::testing::TempDir()) / ("services_flags_" + target);
        // A file left by an earlier run would make the "off" case fail.
        fs::remove_all(dir);
        // Three frames without a window or sound are enough to start and end a session.
        EXPECT_EQ(AppMain({"--headless", "--frames", "3", "--no-sound", "--data-dir", dir.string(),
                           "--analytics", target}),
                  0);
        EXPECT_EQ(fs::exists(dir / "analytics.jsonl"), target == "file") << target;
        // The service pointer is global, and left set it would outlive the back end it points to.
        EXPECT_EQ(Analytics::Service(), nullptr) << "nothing points at the finished session's back end";
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace qv
