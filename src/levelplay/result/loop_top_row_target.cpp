/*
 * Measures how many more cells of the grid's top object row are empty now than at activation.
 * Activation takes the baseline and sets the goal; each result check then recounts the row and
 * stores the difference as progress, which the win test reads.
 */
#include "levelplay/result/loop_top_row_target.h"

#include <algorithm>

#include "levelplay/grid/match_grid.h"

namespace qv {

LoopTopRowTarget::LoopTopRowTarget(const GameTargetKind& kind)
    : GameTarget(kind), defaultTargetCount(kind.defaultTargetCount) {}

bool LoopTopRowTarget::Achieved() const {
    // Without a grid there is no ceiling to free, which is no win.
    return matchGrid && CurrentCount() >= TargetCount();
}

void LoopTopRowTarget::ActivateTarget(bool activate, int targetCount, GameBoard* board) {
    GameTarget::ActivateTarget(activate, targetCount, board);
    if (!activate) return;
    topRowEmptyCellsAtStart = TopRowEmptyCells();
    topRowEmptyCellsAtCheckTime = topRowEmptyCellsAtStart;
    const int wanted = targetCount < 1 ? defaultTargetCount : targetCount;
    // With 9 occupied cells a request for 12 becomes 9, while a request for 4 stays 4.
    SetTargetCount(std::min(wanted, TopRowOccupiedCells()));
}

void LoopTopRowTarget::CheckTargetResult() {
    topRowEmptyCellsAtCheckTime = TopRowEmptyCells();
    // Cells empty from the start earn nothing: 3 empty then and 7 now make 4. If the row has
    // filled up since, the negative difference is stored as 0.
    SetCurrentCount(topRowEmptyCellsAtCheckTime - topRowEmptyCellsAtStart);
}

int LoopTopRowTarget::TopRowEmptyCells() const {
    GridRow* row = matchGrid ? matchGrid->TopObjectRow() : nullptr;
    return row ? static_cast<int>(row->GetEmptyCells().size()) : 0;
}

int LoopTopRowTarget::TopRowOccupiedCells() const {
    GridRow* row = matchGrid ? matchGrid->TopObjectRow() : nullptr;
    return row ? static_cast<int>(row->GetNotEmptyCells().size()) : 0;
}

}  // namespace qv
