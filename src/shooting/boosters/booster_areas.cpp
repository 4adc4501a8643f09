/*
 * Turns a landing into the set of cells a booster collects. The queries with a landing cell ask
 * Blocked first, and a blocker found there ends the query with that cell as the whole area.
 * Otherwise they walk rows or ask MatchGrid for groups. GetAroundIDArea builds on GetIdArea, using
 * its cells only to learn which colours count. Nothing is stored between calls.
 */
#include "shooting/boosters/booster_areas.h"

#include <algorithm>
#include <vector>

#include "levelplay/data/game_objects_set.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/main_object.h"
#include "platform/camera.h"
#include "platform/game_object.h"

namespace qv::BoosterAreas {

namespace {

// True means the area is finished: out already holds the blocker and the caller returns it as it
// stands. A null landing cell counts as unblocked.
bool Blocked(GridCell* freeGridCell, CellsGroup& out) {
    if (!freeGridCell) return false;
    if (GridCell* blocker = freeGridCell->MatchBlocked()) {
        out.Add(blocker);
        return true;
    }
    return false;
}

// Accepts null, so callers can pass a cell lookup straight in.
void AddUnprotected(CellsGroup& out, GridCell* c) {
    if (c && !c->IsEmpty() && !c->Protected()) out.Add(c);
}

GridRow* RowOf(const MatchGrid& grid, int row) {
    return grid.GetRow(row);
}

}  // namespace

CellsGroup GetColumnArea(const MatchGrid& grid, GridCell* hitGridCell, GridCell* freeGridCell) {
    CellsGroup result;
    if (Blocked(freeGridCell, result) || !hitGridCell) return result;
    // Rows of one parity are equally long, so stepping two rows up keeps to one vertical line.
    const int c = hitGridCell->ColumnInd;
    // A hit in row 7 visits rows 7, 5, 3 and 1; a hit in row 6 visits 6, 4, 2 and 0.
    for (int r = hitGridCell->RowInd; r >= 0; r -= 2) {
        if (GridRow* row = RowOf(grid, r)) AddUnprotected(result, (*row)[c]);
        if (r <= 1) break;
    }
    return result;
}

CellsGroup GetRowArea(const MatchGrid& grid, GridCell* hitGridCell, GridCell* freeGridCell) {
    CellsGroup result;
    if (Blocked(freeGridCell, result) || !hitGridCell) return result;
    if (GridRow* row = RowOf(grid, hitGridCell->RowInd)) {
        for (GridCell* c : row->GetNotEmptyCells()) AddUnprotected(result, c);
    }
    return result;
}

CellsGroup GetVisibleArea(const MatchGrid& grid) {
    CellsGroup result;
    const Camera* cam = Camera::Main();
    const float top = cam ? cam->orthographicSize : MatchGrid::kDefaultViewHalfSize;
    for (int r = grid.RowCount() - 1; r >= 0; --r) {
        GridRow* row = RowOf(grid, r);
        if (!row || row->Length() == 0) continue;
        GridCell* first = (*row)[0];
        // The first cell's height stands for its whole row. The camera's half height serves as the
        // top edge, which fits a view centred on y = 0.
        if (!first || first->gameObject().Position().y >= top) continue;
        for (GridCell* c : row->GetNotEmptyCells()) AddUnprotected(result, c);
    }
    return result;
}

CellsGroup GetIdArea(const MatchGrid& grid, GridCell* freeGridCell) {
    CellsGroup result;
    if (!freeGridCell || Blocked(freeGridCell, result)) return result;
    if (grid.goSet) {
        for (const MainObjectKind& kind : grid.goSet->mainObjects) {
            for (GridCell* c : grid.GetIdArea(freeGridCell, kind.id, false, true).cells) result.Add(c);
        }
    }
    // The landing cell itself must not be collected, even if a group brought it in.
    result.Remove(freeGridCell);
    return result;
}

CellsGroup GetAroundIDArea(const MatchGrid& grid, GridCell* hitGridCell, GridCell* freeGridCell,
                           float radius) {
    CellsGroup result;
    // Tested here although GetIdArea tests it too: otherwise the blocker it returns would be taken
    // for a colour sample.
    if (Blocked(freeGridCell, result)) return result;
    std::vector<int> ids;
    for (GridCell* c : GetIdArea(grid, freeGridCell).cells) {
        const MainObject* m = c->Mainobject();
        if (m && std::find(ids.begin(), ids.end(), m->ID()) == ids.end()) ids.push_back(m->ID());
    }
    for (GridCell* c : grid.GetAroundArea(hitGridCell, freeGridCell, radius, false, true).cells) {
        const MainObject* m = c->Mainobject();
        if (m && std::find(ids.begin(), ids.end(), m->ID()) != ids.end()) result.Add(c);
    }
    return result;
}

}  // namespace qv::BoosterAreas
