#pragma once
// The path-finding map of a grid: one node per cell, in the grid's cell order (row by row from the
// top, left to right). Refreshing keeps the neighbour structure and only re-reads which cells are
// free; a grid that grew (rows appended) or was replaced gets a new map.

#include <memory>
#include <vector>

#include "shooting/pathfinding/pf_cell.h"

namespace qv {

class MatchGrid;

class Map {
public:
    explicit Map(MatchGrid* grid);
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    void CreateMap(MatchGrid* grid);
    void UpdateMap(MatchGrid* grid);
    // Clears every node's flood mark.
    void ResetPath();

    const std::vector<std::unique_ptr<PFCell>>& PFCells() const { return pfCells; }
    // The node of a cell in this map, or nullptr.
    PFCell* NodeOf(const GridCell* cell) const;

private:
    void Clear();

    std::vector<std::unique_ptr<PFCell>> pfCells;
};

}  // namespace qv
