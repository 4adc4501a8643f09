// One copy of the game per save folder: while a folder is held, a second game or a simulator run
// on it says so in one line and exits without touching it; runs on other folders are unaffected.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/save_folder_lock.h"

namespace qv {
namespace {

struct Ran {
    int status = -1;
    std::string output;
};

Ran RunBinary(const std::string& args) {
    std::string cmd = "timeout 60 " + std::string(QV_BINARY) + " " + args + " 2>&1";
    Ran r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    int rc = pclose(p);
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}

TEST(SaveFolderLock, ASecondCopyOnAHeldFolderRefusesAndOthersRun) {
    namespace fs = std::filesystem;
    const std::string held = ::testing::TempDir() + "qv_lock_held",
                      other = ::testing::TempDir() + "qv_lock_other";
    fs::remove_all(held);
    fs::remove_all(other);
    // This test is the first copy.
    SaveFolderLockResult first = LockSaveFolder(held);
    ASSERT_TRUE(first.lock) << first.reason;

    struct Case {
        std::string args;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"--headless --frames 2 --no-sound --data-dir '" + held + "'", true},
        {"sim --level 1 --max-frames 2 --data-dir '" + held + "'", true},
        {"--headless --frames 2 --no-sound --data-dir '" + other + "'", false},
        {"sim --level 1 --max-frames 2 --data-dir '" + other + "'", false},
        {"sim --level 1 --max-frames 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Ran r = RunBinary(c.args);
        if (c.refused) {
            EXPECT_EQ(r.status, 1) << r.output;
            EXPECT_NE(r.output.find("already running on the save folder " + held), std::string::npos)
                << r.output;
            EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
        } else {
            EXPECT_EQ(r.status, 0) << r.output;
        }
    }
    EXPECT_TRUE(fs::is_empty(held)) << "a refused copy wrote into the folder";
    EXPECT_TRUE(fs::exists(other + "/prefs.sqlite3"));

    // Once the first copy has gone, the folder is free again.
    first.lock.reset();
    EXPECT_EQ(RunBinary("--headless --frames 2 --no-sound --data-dir '" + held + "'").status, 0);
    EXPECT_TRUE(fs::exists(held + "/prefs.sqlite3"));
    fs::remove_all(held);
    fs::remove_all(other);
}

}  // namespace
}  // namespace qv
