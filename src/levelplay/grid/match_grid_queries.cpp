// Content look-ups of the grid.

#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/objects/overlay_object.h"
#include "platform/game_object.h"
#include "platform/random.h"

namespace qv {

// Walks Rows from top to bottom, so service rows and appended rows are included; Cells.size() only
// serves as the upper bound for the reservation.
std::vector<GridCell*> MatchGrid::GetNotEmptyCells() const {
    std::vector<GridCell*> out;
    out.reserve(Cells.size());
    for (const auto& row : *Rows) {
        for (const auto& ref : row->cells) {
            GridCell* c = ref.Get();
            if (c && !c->IsEmpty()) out.push_back(c);
        }
    }
    return out;
}

int MatchGrid::GetObjectCountWithScore() const {
    int n = 0;
    for (GridCell* c : GetNotEmptyCells()) {
        for (GridObject* g : c->GetGridObjects()) {
            if (g->WithScore()) ++n;
        }
    }
    return n;
}

// Searches the objects under CellsParent rather than the cells, so any GridObject with this id
// counts, whether or not it is a cell's main object.
int MatchGrid::GetObjectsCountByID(int id) const {
    GameObject* parent = CellsParent.Get();
    if (!parent) return 0;
    int n = 0;
    for (GridObject* g : parent->GetComponentsInChildren<GridObject>(false)) {
        if (g->ID() == id) ++n;
    }
    return n;
}

std::map<int, int> MatchGrid::GetMainObjectsDataDict() const {
    std::map<int, int> out;
    for (GridCell* c : GetNotEmptyCells()) ++out[c->Mainobject()->ID()];
    return out;
}

GridCell* MatchGrid::GetRandomVisible(bool includeProtected) const {
    std::vector<GridCell*> candidates;
    for (int k = RowCount() - 1; k >= 0; --k) {
        const GridRow& row = *(*Rows)[static_cast<std::size_t>(k)];
        GridCell* first = row[0];
        // The first cell stands for its row, since a row shares one height. The world height is
        // compared with the half view, which presumes a view centred on y = 0. A row of length
        // zero yields no first cell and is skipped.
        if (!first || first->gameObject().Position().y >= viewHalfSize_) continue;
        for (GridCell* c : row.GetNotEmptyCells()) {
            if (!includeProtected && (c->Protected() || c->Overlay())) continue;
            candidates.push_back(c);
        }
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(Rnd::Range(0, static_cast<int>(candidates.size())))];
}

// Returns the first match, not the nearest, trying the most recently created cells first. The
// limit is a squared distance and exclusive: 0.25 accepts centres less than 0.5 away, and 0
// accepts none.
GridCell* MatchGrid::GetGridCellAtPosition(Vector3 position, float precisionSqr) const {
    for (auto it = Cells.rbegin(); it != Cells.rend(); ++it) {
        GridCell* c = it->Get();
        if (!c) continue;
        const Vector3 d = c->gameObject().Position() - position;
        if (d.x * d.x + d.y * d.y + d.z * d.z < precisionSqr) return c;
    }
    return nullptr;
}

}  // namespace qv
