#pragma once
// Registers the game's scenes (by build index) with the runtime. Until the start screen and the
// map exist, the level scene is the first one shown.

#include <functional>
#include <memory>

namespace qv {

class GameConstructSet;
class Runtime;
struct LevelScene;

namespace SceneIndex {
inline constexpr int Start = 0;
inline constexpr int Map = 1;
inline constexpr int Level = 2;
inline constexpr int AfterLastLevel = 3;
inline constexpr int NextLevel = 4;
}  // namespace SceneIndex

class SoundLibrary;

struct GameScenesOptions {
    // Levels open with their mission window; scripted runs start straight in play.
    bool showMissionWindow = true;
    // The synthesised clips; with them the scenes get the sound manager, its music and settings.
    SoundLibrary* sounds = nullptr;
    // The settings window's colour-blind symbols switch changed (the art repaints the bubbles).
    std::function<void(bool)> onSymbolsChanged;
};

void RegisterGameScenes(Runtime& rt, std::shared_ptr<GameConstructSet> levels, GameScenesOptions options = {});
// The scene index the program opens with.
int FirstSceneIndex();
// The level scene being played, or nullptr.
const LevelScene* ActiveLevelScene();

}  // namespace qv
