#pragma once
// The level editor's scene: camera, background, grid container, touch pad and a board in Edit
// mode showing the edited level, the editor's controller, and the panel at the bottom (palette,
// mission fields, tool bar). The edited data lives in the session, outside the scene.

#include <functional>

namespace qv {

class Camera;
class Canvas;
class EditorSession;
class GameBoard;
class LevelEditor;
class Runtime;
class TouchPad;

// The editor's build index, beside the game's five scenes (the edit command registers it).
inline constexpr int kEditorSceneIndex = 5;

struct EditorSceneConfig {
    EditorSession* session = nullptr;  // required
    // Called by the play button (and Enter): start a test-play of the edited level.
    std::function<void()> onTestPlay;
    // Called when the player chooses to leave the editor (Escape, then Leave or Save).
    std::function<void()> onLeave;
    // The same view as the level scene, so the grid stands where it will in play.
    float viewHalfHeight = 5.0f;
};

struct EditorScene {
    Camera* camera = nullptr;
    TouchPad* touchPad = nullptr;
    GameBoard* board = nullptr;
    LevelEditor* editor = nullptr;
    Canvas* canvas = nullptr;
};

// Puts the board into Edit mode and builds the scene; the board shows the level on the next frame.
EditorScene BuildEditorScene(Runtime& rt, const EditorSceneConfig& config);

}  // namespace qv
