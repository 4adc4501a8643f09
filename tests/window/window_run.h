#pragma once
// Starts the game binary in a real window under its own X server (xvfb-run) and keeps what it
// printed, so a failed run says why. The runs are driven by ui scripts that wait for what the game
// reports (a scene, a window, a shot played), never for seconds: a loaded two-core machine draws
// fewer frames, not other ones. --quit-after only stops a run that went wrong.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/sdl_backend.h"

namespace qv::window_test {

inline bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// A file name of the running test's own: tests run in parallel processes.
inline std::string Temp(const std::string& prefix, const std::string& name) {
    return ::testing::TempDir() + prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
           "_" + name;
}

inline void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

struct WindowRun {
    int status = -1;
    std::string output;  // standard output and error
};

inline std::ostream& operator<<(std::ostream& os, const WindowRun& run) {
    return os << "exit status " << run.status << ", output:\n" << run.output;
}

// `env` goes before the command (VAR=value ...), `args` after the binary.
inline WindowRun RunInWindow(const std::string& env, const std::string& args,
                             const std::string& screen = "720x1280x24") {
    const std::string log = ::testing::TempDir() + "qv_window_run_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    const std::string cmd = env + " xvfb-run -a -s '-screen 0 " + screen + "' " + std::string(QV_BINARY) +
                            " " + args + " >'" + log + "' 2>&1";
    WindowRun run;
    const int rc = std::system(cmd.c_str());
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    run.output = text.str();
    return run;
}

inline FrameImage LoadPng(const std::string& path) {
    FrameImage img;
    std::string error;
    EXPECT_TRUE(LoadPngImage(path, img, error)) << error;
    return img;
}

}  // namespace qv::window_test
