#pragma once
// `qvbubbles icon FILE.png [--size N]`: saves the program's icon, painted by the game's art code,
// for the desktop entry that `make install` puts in place.

#include <string>
#include <vector>

namespace qv {

int RunIconCommand(const std::vector<std::string>& args);

}  // namespace qv
