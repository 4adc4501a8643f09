#pragma once
// What the climbing-creature target needs from the creature: start it, let it search its way up
// after a shot, and tell whether the way found ends in a service row. The creature component
// implements it next to Component, so the target finds it on the board's climbing object.

namespace qv {

class GameTarget;

class IRaiseObject {
public:
    virtual ~IRaiseObject() = default;
    // Builds its map and path finder on the board's current grid and begins its entrance.
    virtual void InitStart() = 0;
    // Searches the path to the highest reachable free cell from where it stands.
    virtual void UpdatePath() = 0;
    // The goal of the latest path lies in row 0 or 1, even while the creature still walks there.
    virtual bool HavePathToTop() const = 0;
    // Nodes of the latest path (0 when there is none).
    virtual int PathCount() const = 0;
    // The target that owns the creature during the level.
    virtual void SetGameTarget(GameTarget* target) = 0;
};

}  // namespace qv
