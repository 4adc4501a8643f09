#pragma once
// `qvbubbles sim`: plays a level headless from a script and prints the outcome as one JSON object.
// The same level, seed, clock and script always give the same output.

#include <string>
#include <vector>

namespace qv {

// Exit status: 0 when the run completed, 2 for bad arguments, a bad script or a level that fails
// to load (one line on standard error).
int RunSimCommand(const std::vector<std::string>& args);

}  // namespace qv
