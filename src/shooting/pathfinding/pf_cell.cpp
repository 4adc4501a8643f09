/*
 * Takes a cell's position and emptiness at construction and turns its neighbouring cells into
 * direct node links. The links are made in a separate step, once the nodes exist, and steps are
 * then judged from them and the current available flags alone.
 */
#include "shooting/pathfinding/pf_cell.h"

#include <algorithm>

#include "levelplay/grid/grid_cell.h"

namespace qv {

namespace {
constexpr std::size_t kOpenFieldNeighbours = 6;
}  // namespace

PFCell::PFCell(GridCell* cell) : gCell(cell) {
    if (!cell) return;
    row = cell->RowInd;
    col = cell->ColumnInd;
    available = cell->IsEmpty();
}

void PFCell::CreateNeighBors() {
    neighborNodes_.clear();
    GridCell* cell = gCell.Get();
    if (!cell) {
        Neighbors.reset();
        return;
    }
    Neighbors = std::make_unique<NeighBors>(cell);
    neighborNodes_.reserve(Neighbors->Cells.size());
    for (GridCell* n : Neighbors->Cells) {
        // Cells without a node are dropped, so positions in this list need not match those in
        // Neighbors.
        if (n && n->pfCell) neighborNodes_.push_back(n->pfCell);
    }
}

void PFCell::ForgetNeighBors() {
    neighborNodes_.clear();
    Neighbors.reset();
}

std::vector<PFCell*> PFCell::GetAvailableNeighBorns() const {
    std::vector<PFCell*> out;
    for (PFCell* n : neighborNodes_) {
        if (n->available) out.push_back(n);
    }
    return out;
}

bool PFCell::IsNeighBorn(const PFCell* a) const {
    return a && std::find(neighborNodes_.begin(), neighborNodes_.end(), a) != neighborNodes_.end();
}

// The count includes a itself when it is available. With three free neighbours, at least one must
// also adjoin a; a node with fewer than six links can pass only through such a shared cell.
bool PFCell::IsPassabilityFrom(const PFCell* a) const {
    std::size_t free = 0;
    bool sharedFree = false;
    for (const PFCell* n : neighborNodes_) {
        if (!n->available) continue;
        ++free;
        if (!sharedFree && a && a->IsNeighBorn(n)) sharedFree = true;
    }
    return free == kOpenFieldNeighbours || sharedFree;
}

std::string PFCell::ToString() const {
    std::string s = available ? "available; " : "not available; ";
    s += HaveMather() ? "have mather; " : "not mather; ";
    return s;
}

}  // namespace qv
