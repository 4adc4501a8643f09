/*
 * Floods outward from a start node in waves, leaving in each reached node the one it came from,
 * then follows those marks back to read off paths. Choosing the goal relies on the map listing its
 * nodes row by row from the top. The stored path points at the map's own nodes, so it must not be
 * read after they are freed.
 */
#include "shooting/pathfinding/path_finder.h"

#include <algorithm>
#include <climits>

#include "shooting/pathfinding/map.h"
#include "shooting/pathfinding/pf_cell.h"

namespace qv {

int PathFinder::PathLenght() const {
    return hasPath_ ? static_cast<int>(fullPath.size()) : INT_MAX;
}

void PathFinder::CreateGlobWayMap(Map* WorkMap, PFCell* A) {
    if (!WorkMap || !A) return;
    WorkMap->ResetPath();
    // Being its own predecessor marks the start as visited.
    A->mather = A;
    std::vector<PFCell*> wave{A};
    std::vector<PFCell*> next;
    while (!wave.empty()) {
        next.clear();
        for (PFCell* c : wave) {
            if (c != A && !c->available) continue;
            for (PFCell* n : c->NeighborNodes()) {
                // A mark is never overwritten within a flood, so the earliest and therefore
                // shortest arrival stands.
                if (n->mather || !n->available || !n->IsPassabilityFrom(c)) continue;
                n->mather = c;
                next.push_back(n);
            }
        }
        wave.swap(next);
    }
}

std::vector<PFCell*> PathFinder::PathTo(PFCell* T, PFCell* A) {
    if (T == A) return {A};
    std::vector<PFCell*> path;
    for (PFCell* n = T; n && n != A; n = n->mather) path.push_back(n);
    std::reverse(path.begin(), path.end());
    return path;
}

void PathFinder::CreatePathToTop(Map* WorkMap, PFCell* A) {
    fullPath.clear();
    hasPath_ = false;
    if (!WorkMap || !A) return;
    CreateGlobWayMap(WorkMap, A);

    int topRow = INT_MAX;
    for (const auto& node : WorkMap->PFCells()) {
        PFCell* T = node.get();
        if (!T->available || !T->HaveMather()) continue;
        // The first reachable free node fixes the row: if rows 0 and 1 offer none and row 2 does,
        // the scan stops at the first such node of row 3.
        if (topRow == INT_MAX) topRow = T->row;
        if (T->row != topRow) break;
        std::vector<PFCell*> path = PathTo(T, A);
        // Map order runs left to right, so a tie keeps the goal further left.
        if (!hasPath_ || path.size() < fullPath.size()) {
            fullPath = std::move(path);
            hasPath_ = true;
        }
    }
}

std::string PathFinder::DebugPath() const {
    std::string s;
    for (const PFCell* n : fullPath) s += n ? n->ToString() : "null";
    return s;
}

}  // namespace qv
