/*
 * Owns the nodes the path search runs on and ties each one to its grid cell in both directions.
 * Building takes two passes, nodes first and neighbour links second, while a refresh re-reads only
 * emptiness and flood marks as long as the grid seems unchanged. Raw node pointers handed out last
 * until the next rebuild or clear.
 */
#include "shooting/pathfinding/map.h"

#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"

namespace qv {

Map::Map(MatchGrid* grid) {
    CreateMap(grid);
}

Map::~Map() {
    Clear();
}

void Map::Clear() {
    // Cells outlive a map only when the grid does; they must not keep pointing at freed nodes.
    for (auto& node : pfCells) {
        // When a map replaces an older one, the new nodes register before the old map is
        // destroyed; the equality test then leaves the newer references alone.
        if (GridCell* c = node->gCell.Get(); c && c->pfCell == node.get()) c->pfCell = nullptr;
        node->ForgetNeighBors();
    }
    pfCells.clear();
}

void Map::CreateMap(MatchGrid* grid) {
    Clear();
    if (!grid) return;
    pfCells.reserve(grid->Cells.size());
    for (const auto& ref : grid->Cells) {
        GridCell* cell = ref.Get();
        if (!cell) continue;
        auto node = std::make_unique<PFCell>(cell);
        cell->pfCell = node.get();
        pfCells.push_back(std::move(node));
    }
    // Linking skips neighbours that have no node yet, so it waits until the loop above is done.
    for (auto& node : pfCells) node->CreateNeighBors();
}

void Map::UpdateMap(MatchGrid* grid) {
    if (!grid) {
        Clear();
        return;
    }
    // Only the count and the two end cells are compared; 80 cells against 70 nodes, for instance,
    // force a rebuild.
    const bool sameShape = !pfCells.empty() && grid->Cells.size() == pfCells.size() &&
                           grid->Cells.front().Get() == pfCells.front()->gCell.Get() &&
                           grid->Cells.back().Get() == pfCells.back()->gCell.Get() &&
                           pfCells.front()->gCell.Get() != nullptr;
    if (!sameShape) {
        CreateMap(grid);
        return;
    }
    for (auto& node : pfCells) {
        node->mather = nullptr;
        GridCell* cell = node->gCell.Get();
        node->available = cell && cell->IsEmpty();
        // Another map of the same grid may have taken the back references meanwhile.
        if (cell) cell->pfCell = node.get();
    }
}

void Map::ResetPath() {
    for (auto& node : pfCells) node->mather = nullptr;
}

PFCell* Map::NodeOf(const GridCell* cell) const {
    if (!cell || !cell->pfCell) return nullptr;
    PFCell* node = cell->pfCell;
    return node->gCell.Get() == cell ? node : nullptr;
}

}  // namespace qv
