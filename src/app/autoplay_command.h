#pragma once
// `qvbubbles autoplay`: the auto-player on shipped levels or level files, several seeds each, one
// child process per run on every core; prints per level the win rate, the mean moves (or seconds)
// left, the mean score and stars and the slowest shot decision.

#include <string>
#include <vector>

namespace qv {

// Exit status: 0 when every run completed (and, with --check-plan, every level's win rate lies in
// its planned band), 1 when a level is outside its band, 2 for bad arguments or data.
int RunAutoplayCommand(const std::vector<std::string>& args);

}  // namespace qv
