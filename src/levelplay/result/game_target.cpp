#include "levelplay/result/game_target.h"

#include <algorithm>

#include "levelplay/board/game_board.h"

namespace qv {

GameTarget::GameTarget(const GameTargetKind& kind)
    : defaultDescription(kind.defaultDescription), icon(kind.icon), id(kind.id), kind_(kind.kind) {}

float GameTarget::GetProgress() const {
    // A target of nothing is met from the start; reading it as done keeps progress bars finite.
    if (targetCount_ <= 0) return 1.0f;
    return static_cast<float>(currentCount_) / static_cast<float>(targetCount_);
}

void GameTarget::ActivateTarget(bool activate, int targetCount, GameBoard* board) {
    SetCurrentCount(0);
    const bool wasActive = isActive_;
    isActive_ = activate;
    if (activate) {
        gameBoard = board;
        matchGrid = board ? board->CurrentGrid() : nullptr;
        SetTargetCount(targetCount);
    }
    if (wasActive != isActive_) ActivateTargetEvent(activate);
}

void GameTarget::SetCurrentCount(int n) {
    const int value = std::min(std::max(0, n), targetCount_);
    if (value == currentCount_) return;
    currentCount_ = value;
    ChangeCountEvent(currentCount_, targetCount_);
}

void GameTarget::SetTargetCount(int n) {
    const int value = std::max(0, n);
    if (value == targetCount_) return;
    targetCount_ = value;
    // Progress never reads above the goal, also when the goal shrinks under it.
    currentCount_ = std::min(currentCount_, targetCount_);
    ChangeCountEvent(currentCount_, targetCount_);
}

}  // namespace qv
