#pragma once
// The qvbubbles program: flags, sub-commands, and the game itself.

#include <string>
#include <vector>

namespace qv {

// Returns the process exit status: 0 success, 1 failure, 2 bad arguments or bad input.
int AppMain(const std::vector<std::string>& args);

}  // namespace qv
