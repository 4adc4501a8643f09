/*
 * Turns match modes and target types into their enumerator names as static strings, and tests
 * whether an object kind lists a behaviour by its exact, case-sensitive name.
 */
#include "levelplay/data/level_enums.h"

#include "levelplay/data/game_target_kind.h"
#include "levelplay/data/object_kinds.h"

#include <algorithm>

namespace qv {

const char* ToString(Match m) {
    switch (m) {
        case Match::ById:
            return "ById";
        case Match::NotMatch:
            return "NotMatch";
        case Match::BlockAnyMatch:
            return "BlockAnyMatch";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
    // default, so compilers can warn when a new enumerator lacks its case.
    return "?";
}

const char* ToString(GameTargetType t) {
    switch (t) {
        case GameTargetType::CollectObjectTarget:
            return "CollectObjectTarget";
        case GameTargetType::PopAllTarget:
            return "PopAllTarget";
        case GameTargetType::LoopTopRowTarget:
            return "LoopTopRowTarget";
        case GameTargetType::RaiseObjectTarget:
            return "RaiseObjectTarget";
    }
    return "?";
}

bool MainObjectKind::HasBehaviour(const std::string& name) const {
    return std::find(behaviours.begin(), behaviours.end(), name) != behaviours.end();
}

}  // namespace qv
