#pragma once
// Free cells of the ceiling row. The goal is capped by the bubbles the ceiling row holds at the
// start, so a level can always reach it.

#include "levelplay/result/game_target.h"

namespace qv {

class LoopTopRowTarget final : public GameTarget {
public:
    explicit LoopTopRowTarget(const GameTargetKind& kind);

    bool Achieved() const override;
    void ActivateTarget(bool activate, int targetCount, GameBoard* gameBoard) override;
    void CheckTargetResult() override;

    // Used when the level asks for fewer than 1 cell.
    int defaultTargetCount = 6;
    int topRowEmptyCellsAtStart = 0;
    int topRowEmptyCellsAtCheckTime = 0;

private:
    int TopRowEmptyCells() const;
    int TopRowOccupiedCells() const;
};

}  // namespace qv
