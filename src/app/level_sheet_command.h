#pragma once
// `qvbubbles level-sheet`: one picture with the first frame of every level of a list, each level
// played in the real level scene and drawn by the real renderer, shrunk into numbered tiles.

#include <string>
#include <vector>

namespace qv {

int RunLevelSheetCommand(const std::vector<std::string>& args);

}  // namespace qv
