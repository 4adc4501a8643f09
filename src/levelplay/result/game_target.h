#pragma once
// A level target at run time: progress counts, activation and the notices the head-up display
// follows. One object per catalog target kind, shared by every level of the scene, so a level start
// deactivates them all and activates the level's own, which resets its counts.

#include <string>

#include "levelplay/data/game_target_kind.h"
#include "levelplay/data/object_kinds.h"
#include "platform/event.h"

namespace qv {

class GameBoard;
class MatchGrid;

class GameTarget {
public:
    explicit GameTarget(const GameTargetKind& kind);
    virtual ~GameTarget() = default;
    GameTarget(const GameTarget&) = delete;
    GameTarget& operator=(const GameTarget&) = delete;

    // --- the overridable steps, in the order the kinds specialise them ---
    virtual bool Achieved() const { return false; }
    virtual float GetProgress() const;
    virtual void ActivateTarget(bool activate, int targetCount, GameBoard* gameBoard);
    // Brings the counts up to date with the board; runs at the start of every result check.
    virtual void CheckTargetResult() {}

    // --- count rules: both counts stay at or above 0, CurrentCount never exceeds TargetCount ---
    void SetCurrentCount(int n);
    void AddCurrentCount(int n) { SetCurrentCount(CurrentCount() + n); }
    void SetTargetCount(int n);
    void AddTargetCount(int n) { SetTargetCount(TargetCount() + n); }

    int CurrentCount() const { return currentCount_; }
    int TargetCount() const { return targetCount_; }
    bool IsActive() const { return isActive_; }
    int ID() const { return id; }
    void Enumerate(int newId) { id = newId; }
    GameTargetType Kind() const { return kind_; }

    std::string defaultDescription;
    // The catalog's picture of this target, for the mission window and the head-up display.
    std::string icon;
    // Taken from the board when the target is activated.
    GameBoard* gameBoard = nullptr;
    MatchGrid* matchGrid = nullptr;
    int id = kUnnumberedId;

    Event<bool> ActivateTargetEvent;
    Event<int, int> ChangeCountEvent;

private:
    GameTargetType kind_;
    int currentCount_ = 0;
    int targetCount_ = 0;
    bool isActive_ = false;
};

}  // namespace qv
