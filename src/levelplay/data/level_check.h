#pragma once
// Playability of a loaded level: the rules a level must meet beyond being well-formed data.
// Each fault is one message ("cells[4]: bubble at row 5, column 3 does not hang from row 2").

#include <string>
#include <vector>

#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"

namespace qv {

std::vector<std::string> CheckPlayable(const LevelConstructSet& level, GameObjectsSet& catalog);

}  // namespace qv
