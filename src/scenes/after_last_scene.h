#pragma once
// The scene after the last level (build index 3): congratulations, the stars collected, and the
// way back to the map.

#include <memory>

namespace qv {

class GameConstructSet;
class Runtime;
struct GameScenesOptions;

void BuildAfterLastScene(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                         const GameScenesOptions& options);

}  // namespace qv
