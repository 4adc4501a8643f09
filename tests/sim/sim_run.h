/*
 * Captures both output streams around one RunSimCommand call, so a test gets the status, the
 * parsed report and the error text together.
 */
#pragma once
// Runs the simulator in-process and reads its JSON report.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/sim/sim_command.h"

namespace qv::sim_test {

struct SimRun {
    int status = 0;
    nlohmann::json out;
    std::string err;
};

inline SimRun RunSim(const std::vector<std::string>& args) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    SimRun r;
    r.status = RunSimCommand(args);
    std::string out = ::testing::internal::GetCapturedStdout();
    r.err = ::testing::internal::GetCapturedStderr();
    // Stdout is parsed only after a zero status; otherwise out stays a null JSON value and err
    // holds what was printed.
    if (r.status == 0) r.out = nlohmann::json::parse(out);
    return r;
}

inline std::string WriteTemp(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

}  // namespace qv::sim_test
