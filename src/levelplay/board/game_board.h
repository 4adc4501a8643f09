#pragma once
// The controller of one level: builds the grid of the current level, starts the launcher and the
// win controller, scrolls the grid into view, then every frame lets the player aim and fire and
// runs the chain of steps after each shot. It turns the level result into the victory or failure
// window. One board exists per scene; everything else reaches it through Instance.

#include <memory>

#include "levelplay/board/board_services.h"
#include "levelplay/board/game_enums.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/template.h"

namespace qv {

class CellsGroup;
class MatchGrid;
class SpriteRenderer;
class TweenSeq;

class GameBoard : public Component {
public:
    GameBoard();
    ~GameBoard() override;

    // The board of the running scene, or nullptr.
    static GameBoard* Instance();
    // The board's mode and whether the level opens with its mission window (the current
    // runtime's LevelChoice: set before the level scene loads, kept across scenes), and the
    // board's state (its level's LevelContext).
    static GameMode& GMode();
    static GameState& GState();
    static bool& showLevelMission();

    // --- configuration (set by the scene) ---
    Template missionWindow;
    GameObject* GridContainer = nullptr;
    IWinController* winController = nullptr;
    IBubblesShooter* bubblesShooter = nullptr;
    GameObject* raiseObject = nullptr;
    SpriteRenderer* backGround = nullptr;
    Template almostPU;
    GameObject* gConstructor = nullptr;
    int minBubbleScore = 10;
    int maxBubbleScore = 40;
    // Rows the grid keeps in view above its first empty row (the grid's own default when 0).
    int visibleRowsCount = 0;
    // Services the board talks to; missing ones are skipped.
    IPlayerProfile* profile = nullptr;
    IPopups* popups = nullptr;
    ITouchState* touchPad = nullptr;
    IControlActivity* header = nullptr;
    IControlActivity* footer = nullptr;
    // Scene-configured notifications.
    Event<> GameBoardStartEvent;
    Event<> StartGameEvent;
    Event<> GameBoardStartEditModeEvent;

    // --- operations ---
    void CreateGameBoard(bool move);
    void SetControlActivity(bool activityGrid, bool activityMenu);
    void GoToShootMode();
    void GoToDTMode();
    void DestroyGrid();
    // Every bubble no longer hanging from the ceiling row falls and scores, as after a burst. For
    // changes outside the shot's own steps (a blast): while a shot is still before its drop step,
    // that step takes them instead.
    void DropDetached();

    MatchGrid* CurrentGrid() const { return currentGrid_.get(); }
    bool Started() const { return started_; }
    bool ResultShowed() const { return resultShowed_; }
    GameResult LastResult() const { return gameResult_; }
    // The background picture name shown, or "" when no renderer is configured.
    std::string BackGround() const;
    void SetBackGround(const std::string& picture);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Start for the editor or for play.
    void StartInMode();
    void BeginPlay();
    void AimingStep();
    void Fire();
    void DropAndCheck(Continuation done);
    void ScrollAndFinish(Continuation done);
    void PreLooseEventHandler();

    std::unique_ptr<MatchGrid> currentGrid_;
    std::unique_ptr<TweenSeq> mainSeq_;
    std::unique_ptr<CellsGroup> detCells_;
    bool started_ = false;
    bool resultShowed_ = false;
    bool isInstance_ = false;
    // A shot has fired and its drop step has not run yet.
    bool dropPending_ = false;
    float delayWin_ = 0.0f;
    GameResult gameResult_ = GameResult::None;
    std::string backGroundName_;
};

}  // namespace qv
