#pragma once
// What the board needs from the launcher, the win controller, the player profile, the popup windows
// and the touch pad. The scene wires real implementations in; each piece can be replaced alone.

#include <functional>
#include <string>

#include "levelplay/board/game_enums.h"
#include "platform/event.h"
#include "platform/template.h"

namespace qv {

class GameBoard;
class GameConstructSet;
class GameObject;
class GameObjectsSet;
class LevelConstructSet;
class MissionConstruct;

using Continuation = std::function<void()>;

class IBubblesShooter {
public:
    virtual ~IBubblesShooter() = default;
    virtual void InitStart(int minBubbleScore) = 0;
    virtual bool TouchInRange() = 0;
    virtual void ShowShootLine() = 0;
    virtual void HideShootLine() = 0;
    virtual void CleanTargets() = 0;
    // A free target cell is selected.
    virtual bool CanShoot() const = 0;
    virtual void Shoot(Continuation done) = 0;
    virtual void ShootCollect(Continuation done) = 0;
    // Score of one bubble for the current combo.
    virtual int BubbleScore() const = 0;
};

class IWinController {
public:
    virtual ~IWinController() = default;
    virtual void InitStart(MissionConstruct* mission, GameBoard* board) = 0;
    virtual void CheckResult() = 0;
    virtual GameResult Result() const = 0;
    // The almost-lost window while it is open; the result stays as it is while it exists.
    virtual void SetAlmost(GameObject* window) = 0;
    Event<> LevelWinEvent;
    Event<> LevelLooseEvent;
    Event<> LevelPreLooseEvent;
};

class IPlayerProfile {
public:
    virtual ~IPlayerProfile() = default;
    virtual int CurrentLevel() const = 0;
    // The level data of the current level and the game catalog, or nullptr.
    virtual LevelConstructSet* LcSet() const = 0;
    virtual GameObjectsSet* GOSet() const = 0;
    virtual void SetAverageScore(int average) = 0;
    virtual void PassLevel() = 0;
    virtual void AddLifes(int count) = 0;
};

class IPopups {
public:
    virtual ~IPopups() = default;
    virtual void ShowPopUp(const Template& window, Continuation onClose) = 0;
    virtual void ShowPopUpByDescription(const std::string& description) = 0;
    // Creates a window from a template (the almost-lost window) and returns it, or nullptr.
    virtual GameObject* CreateWindow(const Template& window) = 0;
};

class ITouchState {
public:
    virtual ~ITouchState() = default;
    virtual bool IsTouched() const = 0;
    virtual void SetTouchActivity(bool active) = 0;
};

// Header and footer controls that the board enables and disables.
class IControlActivity {
public:
    virtual ~IControlActivity() = default;
    virtual void SetControlActivity(bool active) = 0;
};

}  // namespace qv
