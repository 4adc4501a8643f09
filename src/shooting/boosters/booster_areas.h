#pragma once
// The grid queries only the boosters use: a column up to the ceiling, a row, everything in view,
// the same-colour groups of every colour, and a circle limited to those colours. All leave out
// protected cells; all but the view respect a match blocker next to the landing cell (the area is
// then that blocker alone).

#include "levelplay/collect/cells_group.h"

namespace qv {

class GridCell;
class MatchGrid;

namespace BoosterAreas {

CellsGroup GetColumnArea(const MatchGrid& grid, GridCell* hitGridCell, GridCell* freeGridCell);
CellsGroup GetRowArea(const MatchGrid& grid, GridCell* hitGridCell, GridCell* freeGridCell);
// The rows whose first cell lies below the top of the view; no blocker rule.
CellsGroup GetVisibleArea(const MatchGrid& grid);
// The same-colour groups of every bubble kind of the catalog that touch the landing cell.
CellsGroup GetIdArea(const MatchGrid& grid, GridCell* freeGridCell);
// The cells around the landing cell whose colour is one of those in GetIdArea.
CellsGroup GetAroundIDArea(const MatchGrid& grid, GridCell* hitGridCell, GridCell* freeGridCell,
                           float radius);

}  // namespace BoosterAreas
}  // namespace qv
