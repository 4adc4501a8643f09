#pragma once
// The mission of a level: its limit of moves or time and its target.

#include <string>

#include "platform/event.h"

namespace qv {

class GameObjectsSet;
struct GameTargetKind;

class MissionConstruct {
public:
    std::string description = "Mission";
    int timeConstrain = 0;    // seconds; > 0 makes the level a timed level
    int movesConstrain = 0;   // shots of a moves level (used when timeConstrain <= 0)
    int gameTargetID = 0;     // catalog id of the level target (400000 + k)
    int gameTargetCount = 0;  // meaning depends on the target kind

    // Raised by the editing operations: first the specific one, then SaveEvent.
    Event<int> ChangeMovesCountEvent;
    Event<int> ChangeTimeEvent;
    Event<const std::string&> ChangeDescriptionEvent;
    Event<int> ChangeGameTargetIDEvent;
    Event<> SaveEvent;

    const std::string& Description() const { return description; }
    int TimeConstrain() const { return timeConstrain; }
    int MovesConstrain() const { return movesConstrain; }
    int GameTargetID() const { return gameTargetID; }
    int GameTargetCount() const { return gameTargetCount; }
    bool IsTimeLevel() const { return timeConstrain > 0; }

    // Editing operations of the construction tool; counts never go below 0.
    void AddMoves(int n);
    void SetMovesCount(int n);
    void AddTime(int s);
    void SetTime(int s);
    void SetDescription(const std::string& text);
    void SetGameTargetID(int id);
    void NextGameTarget(GameObjectsSet& catalog);
    void PrevGameTarget(GameObjectsSet& catalog);
    void SetDefaultGameTarget(GameObjectsSet& catalog);
    bool HaveTarget(GameObjectsSet& catalog) const;
    const GameTargetKind* GetGameTarget(GameObjectsSet& catalog) const;
};

}  // namespace qv
