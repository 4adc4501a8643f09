#pragma once
// The title screen (build index 0): the game's name over a cluster of bubbles, "Play" to the map,
// the settings and "Quit". "Quit" and the back key ask before they leave the game.

#include <memory>

namespace qv {

class GameConstructSet;
class GameObject;
class Runtime;
struct GameScenesOptions;

inline constexpr const char* kQuitQuestion = "Quit the game?";
inline constexpr const char* kQuitQuestionText = "Your progress is saved.";

// Returns the canvas object that holds the title's buttons, for what other parts add to it.
GameObject& BuildStartScene(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                            const GameScenesOptions& options);

}  // namespace qv
