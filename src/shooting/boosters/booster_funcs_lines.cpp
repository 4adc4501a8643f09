// The boosters whose areas are lines and sets of the grid: everything in view, a column, a row and
// the groups of every colour.

#include "levelplay/grid/match_grid.h"
#include "shooting/boosters/booster_areas.h"
#include "shooting/boosters/booster_funcs.h"

namespace qv {

// Both cells are ignored, so the area is the same wherever the ball lands. Without a grid it is
// empty.
CellsGroup BoosterFuncArmageddon::GetArea(GridCell*, GridCell*) {
    const MatchGrid* g = CurrentGrid();
    return g ? BoosterAreas::GetVisibleArea(*g) : CellsGroup{};
}

// The area passed in is not used: the ball only arranges its own removal, as do the other three
// here.
void BoosterFuncArmageddon::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    DestroyBallSoon();
}

// The column is that of the hit cell; the landing cell serves only to find a match blocker.
CellsGroup BoosterFuncFireball::GetArea(GridCell* hitGridCell, GridCell* freeGridCell) {
    const MatchGrid* g = CurrentGrid();
    return g ? BoosterAreas::GetColumnArea(*g, hitGridCell, freeGridCell) : CellsGroup{};
}

void BoosterFuncFireball::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    DestroyBallSoon();
}

CellsGroup BoosterFuncLineburst::GetArea(GridCell* hitGridCell, GridCell* freeGridCell) {
    const MatchGrid* g = CurrentGrid();
    return g ? BoosterAreas::GetRowArea(*g, hitGridCell, freeGridCell) : CellsGroup{};
}

void BoosterFuncLineburst::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    DestroyBallSoon();
}

// Only the landing cell matters here, so a ball that hit nothing can still have an area, while a
// null landing cell gives none.
CellsGroup BoosterFuncMulticolor::GetArea(GridCell*, GridCell* freeGridCell) {
    const MatchGrid* g = CurrentGrid();
    return g ? BoosterAreas::GetIdArea(*g, freeGridCell) : CellsGroup{};
}

void BoosterFuncMulticolor::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    DestroyBallSoon();
}

}  // namespace qv
