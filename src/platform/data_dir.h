#pragma once
// Where the game keeps its saves: --data-dir, else $QVBUBBLES_DATA_DIR, else
// $XDG_DATA_HOME/qvbubbles, else ~/.local/share/qvbubbles.

#include <string>

namespace qv {

std::string ResolveDataDir(const std::string& flagValue);

}  // namespace qv
