#pragma once
// Collect a given catalog object (a bubble or an overlay). A count below 1 asks for every such
// object on the board at the start.

#include <string>

#include "levelplay/result/game_target.h"
#include "platform/event.h"

namespace qv {

class CollectObjectTarget final : public GameTarget {
public:
    explicit CollectObjectTarget(const GameTargetKind& kind);

    bool Achieved() const override { return CurrentCount() >= TargetCount(); }
    void ActivateTarget(bool activate, int targetCount, GameBoard* gameBoard) override;
    void CheckTargetResult() override;

    // The catalog id of the object to collect.
    int gridObjectTarget = 0;
    int countOnBoardAtStart = 0;
    int currentCountOnBoard = 0;
    // What was collected plus what is still on the board.
    int fullCount = 0;
    std::string defaultCount = "all objects on board";

private:
    void CollectGridObjectHandler(int objectId);
    int CountOnBoard() const;

    // Kept between levels; the handler acts only while the target is active.
    Subscription collectSubscription_;
};

}  // namespace qv
