#pragma once
// Catalog record of a level target kind. The run-time target (counts, activation, events) is
// built from it by the win controller.

#include <string>

#include "levelplay/data/object_kinds.h"

namespace qv {

enum class GameTargetType : int {
    CollectObjectTarget = 0,  // collect a given catalog object
    PopAllTarget = 1,         // clear every bubble
    LoopTopRowTarget = 2,     // free cells of the ceiling row
    RaiseObjectTarget = 3,    // let the climbing creature find a way to the top
};

const char* ToString(GameTargetType t);

struct GameTargetKind {
    int id = kUnnumberedId;
    GameTargetType kind = GameTargetType::PopAllTarget;
    std::string defaultDescription;
    std::string icon;  // picture shown in the mission window and the head-up display
    // CollectObjectTarget: catalog id of the object to collect (a kind with canUseAsTarget).
    int gridObjectTarget = 0;
    std::string defaultCount = "all objects on board";  // CollectObjectTarget, count 0 shown as this
    int defaultTargetCount = 6;                         // LoopTopRowTarget, used when the count < 1

    int ID() const { return id; }
    void Enumerate(int newId) { id = newId; }
};

}  // namespace qv
