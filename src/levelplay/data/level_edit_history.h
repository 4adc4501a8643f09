#pragma once
// Undo and redo for the level editor: whole-level snapshots (a level is a few hundred small
// records, so copying it per stroke is cheaper than tracking every change).

#include <cstddef>
#include <string>
#include <vector>

#include "levelplay/data/grid_object_state.h"

namespace qv {

class LevelConstructSet;

struct LevelSnapshot {
    int vertSize = 0;
    int horSize = 0;
    int backGroundNumber = 0;
    std::vector<GCellObects> cells;
    std::string description;
    int timeConstrain = 0;
    int movesConstrain = 0;
    int gameTargetID = 0;
    int gameTargetCount = 0;

    bool operator==(const LevelSnapshot&) const = default;

    static LevelSnapshot Take(const LevelConstructSet& level);
    // Through the setters, so the mission's change notifications tell the fields what changed.
    void Restore(LevelConstructSet& level) const;
};

class EditHistory {
public:
    static constexpr std::size_t kMaxSteps = 200;

    // The level as it is before an edit; a snapshot equal to the last one is not stored twice.
    void Record(const LevelConstructSet& level);
    // Back to the state before the last recorded edit; false when there is none.
    bool Undo(LevelConstructSet& level);
    bool Redo(LevelConstructSet& level);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    std::vector<LevelSnapshot> undo_;
    std::vector<LevelSnapshot> redo_;
};

}  // namespace qv
