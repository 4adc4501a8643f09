#pragma once
// The six neighbours of a cell in the offset-row layout, sorted by content. A snapshot: it is not
// updated when objects move later, so callers build a fresh one whenever they need the current state
// (it lives on the stack and allocates nothing).

#include <string>
#include <vector>

#include "levelplay/grid/neighbour_cells.h"

namespace qv {

class GridCell;
class PFCell;

class NeighBors {
public:
    explicit NeighBors(GridCell* main);
    // Also fills EqualIDCells with the neighbours whose bubble has this id.
    NeighBors(GridCell* main, int id);

    bool Contain(const GridCell* cell) const;
    void Remove(GridCell* cell);

    // The first empty cell among three neighbours, in the order of the variant's name.
    GridCell* GetEmpty(bool left, bool bottom) const;
    GridCell* GetEmptyLeftBottom() const;
    GridCell* GetEmptyLeftMiddle() const;
    GridCell* GetEmptyLefTop() const;
    GridCell* GetEmptyRightBottom() const;
    GridCell* GetEmptyRightMiddle() const;
    GridCell* GetEmptyRightTop() const;

    std::vector<PFCell*> GetNeighBorsPF() const;
    std::string ToString() const;

    GridCell* Main = nullptr;
    GridCell* Left = nullptr;
    GridCell* Right = nullptr;
    GridCell* TopLeft = nullptr;
    GridCell* TopRight = nullptr;
    GridCell* BottomLeft = nullptr;
    GridCell* BottomRight = nullptr;

    // Existing neighbours in the fixed order Left, Right, TopLeft, BottomLeft, TopRight, BottomRight.
    NeighbourCells Cells;
    NeighbourCells EmptyCells;
    NeighbourCells NotEmptyCells;
    NeighbourCells EqualIDCells;

private:
    void Build(GridCell* main, bool withId, int id);
};

}  // namespace qv
