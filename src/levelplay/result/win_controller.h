#pragma once
// Turns the state of the board into the level result: keeps the moves or the clock of the level,
// owns the level's active target and, after every shot and at the time-out, decides between
// playing on, a win, the almost-lost offer (PreLoose) and a loss.

#include <memory>

#include "levelplay/board/board_services.h"
#include "levelplay/result/game_target_set.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace qv {

class GameObjectsSet;
class SessionTimer;

class WinController final : public Component, public IWinController {
public:
    static constexpr int kMovesWarning = 5;
    static constexpr int kTimeWarningSeconds = 30;
    // The almost-lost window's offer of extra time.
    static constexpr int kResetTimeSeconds = 30;

    WinController();
    ~WinController() override;
    WinController(const WinController&) = delete;
    WinController& operator=(const WinController&) = delete;

    // --- IWinController ---
    void InitStart(MissionConstruct* mc, GameBoard* gB) override;
    void CheckResult() override;
    GameResult Result() const override { return result_; }
    void SetAlmost(GameObject* window) override;

    // The launcher's shot notification: one move is spent per shot that flies.
    void ShootEventHandler();
    void AddMoves(int moves) { SetMoves(movesRest + moves); }
    void SetMoves(int count);
    // Restarts play on a 30-second clock (the almost-lost window's time offer).
    void InitResetTime();

    bool IsTimeLevel() const { return isTimeLevel_; }
    bool HasShoots() const { return isTimeLevel_ || movesRest > 0; }
    bool HasTimeToShoot() const { return !isTimeLevel_ || timeRest > 0; }
    GameTarget* CurrentGameTarget() const { return gameTarget; }
    SessionTimer* Timer() const { return timer_.get(); }
    const GameTargetSet& Targets() const { return targets_; }

    // --- configuration ---
    // The catalog whose targets the levels name; the board's profile supplies it when unset.
    GameObjectsSet* goSet = nullptr;

    // --- state, readable by the displays ---
    // The open almost-lost window: set by the board, cleared when the window goes away.
    Ref<GameObject> Almost;
    int timeCostrain = 0;
    int movesCostrain = 0;
    int movesRest = 0;
    int timeRest = 0;
    bool timeLeft30Invoked = false;
    GameTarget* gameTarget = nullptr;

    // --- scene-configured notifications ---
    Event<> TimeLeft30Event;
    Event<> MovesLeft5EnterEvent;
    Event<> MovesLeft5ExitEvent;
    Event<int> ChangeMovesEvent;
    Event<int> TimerTickSecondEvent;
    Event<bool> StartTimeLevelEvent;

protected:
    void OnDestroy() override { StopListeningForPlay(); }

private:
    GameObjectsSet* Catalog() const;
    void ActivateLevelTarget(const MissionConstruct& mc);
    void StartLevelClock();
    void StartTimer(std::shared_ptr<SessionTimer> timer);
    void CreateTimer(int seconds, bool logSeconds);
    Routine UpdateTimer(std::shared_ptr<SessionTimer> timer);
    void TickSecondHandler(float restSeconds, bool logSeconds);
    void TimePassedHandler();
    void CompleteLevel(bool won);
    void StopListeningForPlay();

    Ref<GameBoard> gameBoard_;
    GameTargetSet targets_;
    std::shared_ptr<SessionTimer> timer_;
    // A token rather than a Subscription: the board may be destroyed first when the scene ends.
    EventToken startGameToken_ = 0;
    GameResult result_ = GameResult::None;
    bool isTimeLevel_ = false;
};

}  // namespace qv
