#pragma once
// The title screen (build index 0): the game's name over a cluster of bubbles, "Play" to the map,
// the settings and "Quit". The back key leaves the game from here.

#include <memory>

namespace qv {

class GameConstructSet;
class GameObject;
class Runtime;
struct GameScenesOptions;

// Returns the canvas object that holds the title's buttons, for what other parts add to it.
GameObject& BuildStartScene(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                            const GameScenesOptions& options);

}  // namespace qv
