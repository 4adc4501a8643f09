/*
 * Counts collected objects of one catalog id toward a goal. Progress comes from collect events
 * while the target is active, whereas the board is only counted at activation and at each result
 * check, to refresh the on-board figures. Those figures are informational: the win test compares
 * the current count with the goal.
 */
#include "levelplay/result/collect_object_target.h"

#include "levelplay/board/game_events.h"
#include "levelplay/grid/match_grid.h"

namespace qv {

CollectObjectTarget::CollectObjectTarget(const GameTargetKind& kind)
    : GameTarget(kind), gridObjectTarget(kind.gridObjectTarget), defaultCount(kind.defaultCount) {}

void CollectObjectTarget::ActivateTarget(bool activate, int targetCount, GameBoard* board) {
    GameTarget::ActivateTarget(activate, targetCount, board);
    if (!activate) return;
    countOnBoardAtStart = CountOnBoard();
    // The base call has already stored the requested count, so only a request below 1 is replaced:
    // with 12 such objects on the board, a request of 0 gives a goal of 12.
    if (targetCount < 1) SetTargetCount(countOnBoardAtStart);
    currentCountOnBoard = countOnBoardAtStart;
    fullCount = countOnBoardAtStart;
    // One subscription per target, renewed here so a hub cleared between levels is rejoined.
    collectSubscription_ = Subscription(GameEvents::Current().CollectGridObjectEvent,
                                        [this](int objectId) { CollectGridObjectHandler(objectId); });
}

void CollectObjectTarget::CheckTargetResult() {
    currentCountOnBoard = CountOnBoard();
    fullCount = CurrentCount() + currentCountOnBoard;
}

void CollectObjectTarget::CollectGridObjectHandler(int objectId) {
    if (IsActive() && objectId == gridObjectTarget) AddCurrentCount(1);
}

int CollectObjectTarget::CountOnBoard() const {
    return matchGrid ? matchGrid->GetObjectsCountByID(gridObjectTarget) : 0;
}

}  // namespace qv
