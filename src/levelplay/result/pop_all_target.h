#pragma once
// Pop every bubble. The goal is the number of bubbles at the start and grows when shots add
// bubbles that do not match, so progress is always the goal minus what is still on the board.

#include "levelplay/result/game_target.h"

namespace qv {

class PopAllTarget final : public GameTarget {
public:
    using GameTarget::GameTarget;

    bool Achieved() const override;
    void ActivateTarget(bool activate, int targetCount, GameBoard* gameBoard) override;
    void CheckTargetResult() override;

    int bubblesAtStart = 0;
    int bubblesAtCheckTime = 0;

private:
    int BubblesOnBoard() const;
};

}  // namespace qv
