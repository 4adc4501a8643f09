/*
 * Edits a level's mission and reports the edits through events. Each setter first compares the
 * incoming value, clamped at 0 for moves and time, and returns silently when nothing changes.
 * Otherwise it stores the value before raising its own event and then SaveEvent, so handlers read
 * the new state. Target stepping looks ids up in the given catalog and stores through these
 * setters.
 */
#include "levelplay/data/mission_construct.h"

#include <algorithm>

#include "levelplay/data/game_objects_set.h"

namespace qv {

void MissionConstruct::AddMoves(int n) {
    SetMovesCount(movesConstrain + n);
}

// With 3 moves, AddMoves(-5) arrives here as -2, stores 0 and raises both events; a second such
// call raises none.
void MissionConstruct::SetMovesCount(int n) {
    int v = std::max(0, n);
    if (v == movesConstrain) return;
    movesConstrain = v;
    ChangeMovesCountEvent(v);
    SaveEvent();
}

void MissionConstruct::AddTime(int s) {
    SetTime(timeConstrain + s);
}

void MissionConstruct::SetTime(int s) {
    int v = std::max(0, s);
    if (v == timeConstrain) return;
    timeConstrain = v;
    ChangeTimeEvent(v);
    SaveEvent();
}

void MissionConstruct::SetDescription(const std::string& text) {
    if (text == description) return;
    description = text;
    ChangeDescriptionEvent(description);
    SaveEvent();
}

void MissionConstruct::SetGameTargetID(int id) {
    if (id == gameTargetID) return;
    gameTargetID = id;
    ChangeGameTargetIDEvent(id);
    SaveEvent();
}

// Relies on consecutive ids: when id + 1 is not found, the step wraps to the first non-null
// target.
void MissionConstruct::NextGameTarget(GameObjectsSet& catalog) {
    catalog.GameTargets();
    if (HaveTarget(catalog) && catalog.GetGameTargetByID(gameTargetID + 1)) {
        SetGameTargetID(gameTargetID + 1);
    } else {
        SetDefaultGameTarget(catalog);
    }
}

void MissionConstruct::PrevGameTarget(GameObjectsSet& catalog) {
    catalog.GameTargets();
    if (HaveTarget(catalog) && catalog.GetGameTargetByID(gameTargetID - 1)) {
        SetGameTargetID(gameTargetID - 1);
    } else {
        SetDefaultGameTarget(catalog);
    }
}

// With no non-null entry the mission stays unchanged; otherwise up to two SaveEvents follow.
void MissionConstruct::SetDefaultGameTarget(GameObjectsSet& catalog) {
    for (auto& t : catalog.GameTargets()) {
        if (!t) continue;
        SetGameTargetID(t->id);
        SetDescription(t->defaultDescription);
        return;
    }
}

bool MissionConstruct::HaveTarget(GameObjectsSet& catalog) const {
    return GetGameTarget(catalog) != nullptr;
}

const GameTargetKind* MissionConstruct::GetGameTarget(GameObjectsSet& catalog) const {
    catalog.GameTargets();
    return catalog.GetGameTargetByID(gameTargetID);
}

}  // namespace qv
