#include "levelplay/data/level_check.h"

namespace qv {

std::vector<std::string> CheckPlayable(const LevelConstructSet&, GameObjectsSet&) {
    return {};
}

}  // namespace qv
