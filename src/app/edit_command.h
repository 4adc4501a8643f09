#pragma once
// `qvbubbles edit [FILE]`: the level editor in a window. FILE is a level list (default: the
// shipped content/levels.json) or a single level file; one level of it is edited at a time.

#include <string>
#include <vector>

namespace qv {

// Exit status: 0 after the window closed, 1 when no window could be opened, 2 for bad arguments
// or a file that does not load (one line on standard error).
int RunEditCommand(const std::vector<std::string>& args);

}  // namespace qv
