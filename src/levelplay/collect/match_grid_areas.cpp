// The area queries: which cells a shot takes off the board, and which bubbles no longer hang
// from the ceiling row.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "levelplay/collect/cells_group.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/grid/neighbors.h"
#include "levelplay/objects/main_object.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"

namespace qv {

namespace {

// A shot settling next to a match blocker matches nothing but the blocker.
bool ApplyBlockerRule(GridCell* freeGridCell, bool bypassBlocking, CellsGroup& out) {
    // True tells the caller to stop: out then holds the blocker alone. With bypassBlocking, or
    // without a free cell, the query goes on as usual.
    if (bypassBlocking || !freeGridCell) return false;
    GridCell* blocker = freeGridCell->MatchBlocked();
    if (!blocker) return false;
    out.Add(blocker);
    return true;
}

bool Admitted(const GridCell* c, bool includeProtected) {
    return includeProtected || !c->Protected();
}

Vector2 WorldXY(const GridCell* c) {
    return c->gameObject().Position().XY();
}

}  // namespace

// Returns a group of its own; FillIdArea does the same work into a group the caller keeps, which
// saves allocations when the query is repeated.
MatchGroup MatchGrid::GetIdArea(GridCell* freeGridCell, int id, bool includeProtected,
                                bool bypassBlocking) const {
    MatchGroup result;
    FillIdArea(freeGridCell, id, includeProtected, bypassBlocking, result);
    return result;
}

void MatchGrid::FillIdArea(GridCell* freeGridCell, int id, bool includeProtected, bool bypassBlocking,
                           CellsGroup& result) const {
    // Cleared before the early return, so a missing free cell gives an empty group and not the
    // result of the last query.
    result.Clear();
    if (!freeGridCell || ApplyBlockerRule(freeGridCell, bypassBlocking, result)) return;

    // Breadth-first from the free cell; a protected cell neither joins nor passes the flood on.
    std::vector<GridCell*>& frontier = frontier_;
    // Both lists belong to the grid and are reused to keep their memory, so two fills on the same
    // grid must not overlap.
    std::vector<GridCell*>& next = next_;
    frontier.clear();
    for (GridCell* c : NeighBors(freeGridCell, id).EqualIDCells) {
        if (Admitted(c, includeProtected)) frontier.push_back(c);
    }
    while (!frontier.empty()) {
        for (GridCell* c : frontier) result.Add(c);
        next.clear();
        for (GridCell* f : frontier) {
            for (GridCell* c : NeighBors(f, id).EqualIDCells) {
                // A cell already in the result is not visited again, which ends the flood. The
                // search in next stops a cell that touches two frontier cells from being queued
                // twice in the same round.
                if (!result.Contain(c) && Admitted(c, includeProtected) &&
                    std::find(next.begin(), next.end(), c) == next.end())
                    next.push_back(c);
            }
        }
        frontier.swap(next);
    }
    // The flood can come back to the free cell through its neighbours when that cell already holds
    // the id. It is taken out, so the area counts only the bubbles around it.
    result.Remove(freeGridCell);
}

std::vector<GridCell*> MatchGrid::GetDetacheCells() const {
    std::vector<GridCell*> result;
    // The ceiling row sits at index serviceRowsCount, right after the service rows. With 2 service
    // rows at least 3 rows are needed, else nothing can be called detached.
    if (RowCount() <= serviceRowsCount) return result;

    // Everything linked to a bubble of the ceiling row through bubbles of any kind stays.
    std::unordered_set<const GridCell*> attached;
    std::vector<GridCell*> frontier = (*Rows)[serviceRowsCount]->GetNotEmptyCells();
    std::vector<GridCell*> next;
    while (!frontier.empty()) {
        for (GridCell* f : frontier) attached.insert(f);
        next.clear();
        for (GridCell* f : frontier) {
            for (GridCell* c : NeighBors(f).NotEmptyCells) {
                // insert reports true only the first time a cell is seen, so marking and queueing
                // happen together and each cell is expanded once.
                if (attached.insert(c).second) next.push_back(c);
            }
        }
        frontier.swap(next);
    }
    for (GridCell* c : GetNotEmptyCells()) {
        if (!attached.contains(c)) result.push_back(c);
    }
    return result;
}

// Asks the physics world which colliders the ray meets and maps each one to its bubble and then to
// its cell. Colliders without a bubble, and bubbles without a cell, are passed over; without
// physics the area is empty unless a blocker was found.
CellsGroup MatchGrid::GetAreaAlongRay(GridCell*, GridCell* freeGridCell, GridRay ray, bool includeProtected,
                                      bool bypassBlocking) const {
    CellsGroup result;
    if (ApplyBlockerRule(freeGridCell, bypassBlocking, result)) return result;
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt || !rt->HasPhysics()) return result;
    for (const RaycastHit2D& hit : rt->Physics().RaycastAll(ray.origin, ray.direction)) {
        Collider2D* col = hit.collider.Get();
        MainObject* m = col ? col->gameObject().GetComponent<MainObject>() : nullptr;
        GridCell* cell = m ? m->ParentCell() : nullptr;
        if (cell && !cell->IsEmpty() && Admitted(cell, includeProtected)) result.Add(cell);
    }
    return result;
}

CellsGroup MatchGrid::GetAreaAlongRay(GridCell*, GridCell* freeGridCell, GridRay ray, float rayRadius,
                                      bool includeProtected, bool bypassBlocking) const {
    CellsGroup result;
    if (ApplyBlockerRule(freeGridCell, bypassBlocking, result)) return result;
    // The distance to the whole line through the ray, so cells behind the origin count too.
    const Vector2 p1 = ray.origin;
    // The second point only fixes the direction, and the line is then written as a*x + b*y + c =
    // 0. From (0, 0) straight up, a is -10000, b and c are 0 and norm is 10000, so a cell at (0.5,
    // 3) lies 5000 / 10000 = 0.5 away.
    const Vector2 p2 = ray.origin + ray.direction.Normalized() * 10000.0f;
    const float a = p1.y - p2.y;
    const float b = p2.x - p1.x;
    const float c = p1.x * p2.y - p2.x * p1.y;
    const float norm = std::sqrt(a * a + b * b);
    // Two points that coincide define no line, and the division below would be by zero.
    if (norm <= 0.0f) return result;
    for (const auto& ref : Cells) {
        GridCell* cell = ref.Get();
        if (!cell || cell->IsEmpty() || !Admitted(cell, includeProtected)) continue;
        const Vector2 p = WorldXY(cell);
        if (std::fabs(a * p.x + b * p.y + c) / norm <= rayRadius) result.Add(cell);
    }
    return result;
}

CellsGroup MatchGrid::GetAroundArea(GridCell*, GridCell* freeGridCell, float radius, bool includeProtected,
                                    bool bypassBlocking) const {
    CellsGroup result;
    if (ApplyBlockerRule(freeGridCell, bypassBlocking, result)) return result;
    if (!freeGridCell) return result;
    const Vector2 centre = WorldXY(freeGridCell);
    // Comparing squares avoids a root per cell. The test is strict: with radius 2 a cell 1.5 away
    // passes (2.25 < 4), while one exactly 2 away stays out.
    const float r2 = radius * radius;
    for (const auto& ref : Cells) {
        GridCell* cell = ref.Get();
        if (!cell || cell->IsEmpty()) continue;
        if ((WorldXY(cell) - centre).SqrMagnitude() < r2 && Admitted(cell, includeProtected))
            result.Add(cell);
    }
    return result;
}

}  // namespace qv
