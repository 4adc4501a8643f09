#pragma once
// Registers the game's five scenes (by build index) with the runtime: the title screen, the level
// map, the level, the scene after the last level, and the level as entered from the map's
// next-level button. Every scene asks for the program-wide shell (scene loader, back key).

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
    // The scene the program opens with: the title screen, or a level straight away.
    int firstScene = SceneIndex::Start;
    // The tutorial cards that explain a new thing the first time a level shows it.
    bool showTutorials = true;
};

void RegisterGameScenes(Runtime& rt, std::shared_ptr<GameConstructSet> levels,
                        GameScenesOptions options = {});
// The scene index the program opens with (the registered options' firstScene).
int FirstSceneIndex();
// The level scene being played, or nullptr.
const LevelScene* ActiveLevelScene();

}  // namespace qv
