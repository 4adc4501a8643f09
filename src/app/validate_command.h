#pragma once
// `qvbubbles validate [--catalog FILE] FILE...`: loads level files (or level lists) against the
// catalog, checks that each level is playable and prints one line per file (or per fault).

#include <string>
#include <vector>

namespace qv {

// Exit status: 0 when every file is valid, 2 otherwise (also for bad flags).
int RunValidateCommand(const std::vector<std::string>& args);

}  // namespace qv
