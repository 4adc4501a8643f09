#pragma once
// `qvbubbles level-gen`: writes the shipped levels from the difficulty plan, proven by the
// auto-player; the same seed always writes the same files.

#include <string>
#include <vector>

namespace qv {

// Exit status: 0 when every level was written and lies in its band, 1 when some level's win rate
// stayed outside its band (the files are written all the same), 2 for bad arguments or data.
int RunLevelGenCommand(const std::vector<std::string>& args);

}  // namespace qv
