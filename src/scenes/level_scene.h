#pragma once
// The level scene (build index 2, and 4 when entered from the map's next-level button): camera,
// background, profile, grid container, touch pad, win controller, launcher and board, and the
// notifications between them. The window and the simulator build the same scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/board/board_services.h"

namespace qv {

class BubblesShooter;
class Camera;
class GameBoard;
class GameConstructSet;
class MatchPlayer;
class Runtime;
class TouchPad;
class WinController;

// The simulator's windows: records what the board asked for and closes the mission window at once,
// so a scripted run never waits for a player.
class RecordingPopups final : public IPopups {
public:
    void ShowPopUp(const Template& window, Continuation onClose) override;
    void ShowPopUpByDescription(const std::string& description) override;
    GameObject* CreateWindow(const Template& window) override;

    std::vector<std::string> shown;
};

struct LevelSceneConfig {
    std::shared_ptr<GameConstructSet> levels;  // required: the level list with its catalog
    // Progress is written to the preference store (off for throw-away runs).
    bool saveData = true;
    // Camera half-height in world units: 5 shows a full 11-bubble row on a 9:16 screen.
    float viewHalfHeight = 5.0f;
};

struct LevelScene {
    Camera* camera = nullptr;
    MatchPlayer* player = nullptr;
    TouchPad* touchPad = nullptr;
    WinController* winController = nullptr;
    BubblesShooter* shooter = nullptr;
    GameBoard* board = nullptr;
    RecordingPopups* popups = nullptr;
};

// Builds the scene for MatchPlayer::CurrentLevel(); the board starts on the next frame.
LevelScene BuildLevelScene(Runtime& rt, const LevelSceneConfig& config);

}  // namespace qv
