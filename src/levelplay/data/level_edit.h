#pragma once
// Editing a level from the construction tool: the cell operations of LevelConstructSet that read
// the grid (SaveObjects(cell), Scan(grid)) live in level_edit.cpp; here are the few edits the data
// classes do not offer themselves.

#include <memory>

#include "levelplay/data/level_construct_set.h"

namespace qv {

class GameObjectsSet;
class MissionConstruct;

// Sizes the editor offers: the smallest playable grid up to the loader's limits.
inline constexpr int kEditMinVertSize = 3;
inline constexpr int kEditMinHorSize = 2;

// The target count has no notification of its own; a change is saved like the other fields.
void SetGameTargetCount(MissionConstruct& mission, int count);

// Resizes within the editable range and drops the cell records that fall outside (Clean).
void ResizeLevel(LevelConstructSet& level, int vertSize, int horSize, const GameObjectsSet* catalog);

// A fresh level to start from: a ceiling row of the first bubble kind, 20 moves and the
// catalog's first target, so it can be saved and played at once.
std::shared_ptr<LevelConstructSet> MakeStarterLevel(GameObjectsSet& catalog);

}  // namespace qv
