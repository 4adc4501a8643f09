#pragma once
// The records that place objects in a level's cells.

#include <vector>

namespace qv {

// One object in a cell: its catalog id and the hits it has already taken at level start.
struct GridObjectState {
    int id = 0;
    int hits = 0;

    bool operator==(const GridObjectState&) const = default;
};

// One occupied cell of a level. The main object (bubble) must come before its overlay, otherwise
// the overlay finds no bubble to sit on and is not created.
struct GCellObects {
    int row = 0;
    int column = 0;
    std::vector<GridObjectState> gridObjects;

    bool operator==(const GCellObects&) const = default;
};

}  // namespace qv
