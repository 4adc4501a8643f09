/*
 * Tracks how many occupied grid cells are left to clear. Activation replaces the level's requested
 * count with the number found on the board, and each check recounts. The win test counts the live
 * grid, not the stored progress.
 */
#include "levelplay/result/pop_all_target.h"

#include <algorithm>

#include "levelplay/grid/match_grid.h"

namespace qv {

bool PopAllTarget::Achieved() const {
    // Without a grid there is no board to clear, which is no win.
    return matchGrid && BubblesOnBoard() == 0;
}

void PopAllTarget::ActivateTarget(bool activate, int targetCount, GameBoard* board) {
    GameTarget::ActivateTarget(activate, targetCount, board);
    if (!activate) return;
    const int n = BubblesOnBoard();
    bubblesAtStart = n;
    bubblesAtCheckTime = n;
    SetTargetCount(n);
}

void PopAllTarget::CheckTargetResult() {
    bubblesAtCheckTime = BubblesOnBoard();
    // The goal must grow before the count is derived from it. From a goal of 20, 23 bubbles give 0
    // of 23; when 10 remain, the count is 13 of 23.
    SetTargetCount(std::max(TargetCount(), bubblesAtCheckTime));
    SetCurrentCount(TargetCount() - bubblesAtCheckTime);
}

int PopAllTarget::BubblesOnBoard() const {
    return matchGrid ? static_cast<int>(matchGrid->GetNotEmptyCells().size()) : 0;
}

}  // namespace qv
