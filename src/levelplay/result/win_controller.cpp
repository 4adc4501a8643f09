/*
 * Runs a level from its mission to its result. InitStart picks the target and sets up either a
 * move budget or a clock; a clock waits for the board's start event. Shots and timer ticks then
 * update what is left, and CheckResult weighs that against the target. Running out leads first to
 * PreLoose and only on a further check to Loose, which leaves room for extra moves or time in
 * between.
 */
#include "levelplay/result/win_controller.h"

#include <algorithm>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/data/mission_construct.h"
#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time_state.h"
#include "toolkit/timers/session_timer.h"

namespace qv {

WinController::WinController() = default;
WinController::~WinController() = default;

void WinController::SetAlmost(GameObject* window) {
    Almost = Ref<GameObject>(window);
}

void WinController::InitStart(MissionConstruct* mc, GameBoard* gB) {
    // Must come before gameBoard_ changes, because the token belongs to the previous board's
    // event.
    StopListeningForPlay();
    gameBoard_ = Ref<GameBoard>(gB);
    // Dropping the timer also ends its update routine, which runs only while timer_ is the timer
    // it was started with.
    timer_.reset();
    Almost.Reset();
    timeLeft30Invoked = false;
    result_ = GameResult::None;
    if (!mc) {
        Log::Warn("win controller: the level has no mission; it cannot be won or lost");
        gameTarget = nullptr;
        return;
    }
    ActivateLevelTarget(*mc);

    timeCostrain = mc->timeConstrain;
    // Set before SetMoves, which does nothing on a clock level.
    isTimeLevel_ = timeCostrain > 0;
    if (!isTimeLevel_) {
        movesCostrain = mc->movesConstrain;
        SetMoves(movesCostrain);
        StartTimeLevelEvent(false);
        return;
    }
    CreateTimer(timeCostrain, false);
    if (gB) startGameToken_ = gB->StartGameEvent.Add([this] { StartLevelClock(); });
    StartTimeLevelEvent(true);
}

void WinController::ActivateLevelTarget(const MissionConstruct& mc) {
    GameBoard* board = gameBoard_.Get();
    gameTarget = nullptr;
    GameObjectsSet* catalog = Catalog();
    if (!catalog) {
        Log::Warn("win controller: no catalog to take the level targets from");
        return;
    }
    // A rebuild destroys the old target objects, so gameTarget was cleared above and is looked up
    // afresh below.
    if (!targets_.BuiltFrom(catalog)) targets_ = GameTargetSet(*catalog);
    // Switching all of them off first means that a target used in two levels running still sends
    // its activation event again, since that event fires only on a change.
    for (const auto& t : targets_.GameTargets()) t->ActivateTarget(false, 0, board);
    gameTarget = targets_.GetGameTargetByID(mc.gameTargetID);
    if (!gameTarget) {
        Log::Warn("win controller: the mission names target id ", mc.gameTargetID,
                  ", which is not in the catalog; the level has no target");
        return;
    }
    gameTarget->ActivateTarget(true, mc.gameTargetCount, board);
}

// An explicitly set catalog comes first, then the board profile's, then the current grid's.
GameObjectsSet* WinController::Catalog() const {
    if (goSet) return goSet;
    GameBoard* board = gameBoard_.Get();
    if (!board) return nullptr;
    if (board->profile && board->profile->GOSet()) return board->profile->GOSet();
    return board->CurrentGrid() ? board->CurrentGrid()->goSet : nullptr;
}

void WinController::ShootEventHandler() {
    if (!isTimeLevel_) SetMoves(movesRest - 1);
}

// Keeps movesRest at 0 or above. Because it returns early on a clock level, neither shots nor
// AddMoves change the moves there.
void WinController::SetMoves(int count) {
    if (isTimeLevel_) return;
    const int old = movesRest;
    const int now = std::max(0, count);
    if (now != old) {
        movesRest = now;
        ChangeMovesEvent(now);
    }
    // The warning events fire on crossing the limit, not on each move below it: 6 to 5 sends
    // Enter, 5 to 4 sends nothing and 4 to 7 sends Exit. Reaching 0 also sends Exit, as there are
    // no moves left to warn about.
    if (old > kMovesWarning && now <= kMovesWarning) MovesLeft5EnterEvent();
    if (old <= kMovesWarning && now > kMovesWarning) MovesLeft5ExitEvent();
    if (now == 0) MovesLeft5ExitEvent();
}

void WinController::CreateTimer(int seconds, bool logSeconds) {
    if (timer_) timer_->Pause();
    timer_ = std::make_shared<SessionTimer>(static_cast<float>(seconds));
    // Until the clock's first report the whole span is left: a check before it must not lose.
    timeRest = seconds;
    SessionTimer* t = timer_.get();
    t->TickRestFullSecondsEvent.Add([this, logSeconds](float rest) { TickSecondHandler(rest, logSeconds); });
    t->TimePassedEvent.Add([this] { TimePassedHandler(); });
}

void WinController::StartLevelClock() {
    // Play begins once per level; a second start notice must not run a second clock.
    StopListeningForPlay();
    if (timer_) StartTimer(timer_);
}

// Reaches the board through its reference, which may be empty by now, and clears the token either
// way.
void WinController::StopListeningForPlay() {
    if (GameBoard* board = gameBoard_.Get()) board->StartGameEvent.Remove(startGameToken_);
    startGameToken_ = 0;
}

void WinController::StartTimer(std::shared_ptr<SessionTimer> timer) {
    StartRoutine(UpdateTimer(timer));
    timer->Start();
}

// The routine holds its own share of the timer, so a timer replaced from inside one of its own
// callbacks stays alive until its Update returns.
Routine WinController::UpdateTimer(std::shared_ptr<SessionTimer> timer) {
    // Runs until a newer clock replaces this one (the almost-lost window's extra time).
    while (timer_ == timer) {
        co_await WaitForEndOfFrame{};
        // The timer may have been replaced during the wait, and a replaced one must not be
        // advanced again.
        if (timer_ != timer) break;
        timer->Update(static_cast<float>(Time::time()));
    }
}

void WinController::TickSecondHandler(float restSeconds, bool logSeconds) {
    timeRest = static_cast<int>(restSeconds);
    if (logSeconds) Log::Debug("timeRest ", timeRest);
    // Sent at most once per level: InitStart resets the flag but InitResetTime does not. A level
    // of 20 seconds sends it on its first tick.
    if (timeRest <= kTimeWarningSeconds && !timeLeft30Invoked) {
        timeLeft30Invoked = true;
        TimeLeft30Event();
    }
    TimerTickSecondEvent(timeRest);
}

void WinController::TimePassedHandler() {
    // Set before the check, which reads timeRest to decide whether the time has run out.
    timeRest = 0;
    if (result_ == GameResult::None) CheckResult();
    TimerTickSecondEvent(0);
}

// Turns a moves level into a clock level for the rest of play: shots stop costing moves and
// CheckResult looks at the time. The target is left alone, so its progress carries over, and the
// clock starts at once without waiting for a start event.
void WinController::InitResetTime() {
    result_ = GameResult::None;
    timeCostrain = kResetTimeSeconds;
    isTimeLevel_ = true;
    CreateTimer(kResetTimeSeconds, true);
    StartTimer(timer_);
    StartTimeLevelEvent(true);
}

void WinController::CheckResult() {
    // While the almost-lost window is open the result stays as it is, so a check made meanwhile
    // cannot turn the offer into a loss.
    if (Almost) return;
    // Refreshes the counts first, since Achieved may read them.
    if (gameTarget) gameTarget->CheckTargetResult();

    enum class Notice { Nothing, Win, PreLoose, Loose };
    GameResult r = GameResult::None;
    Notice notice = Notice::Nothing;
    const GameResult old = result_;
    // Tested before moves and time, so a last shot that meets the goal wins even with 0 moves
    // left. A repeated check keeps Win without announcing it twice.
    if (gameTarget && gameTarget->Achieved()) {
        r = GameResult::Win;
        if (old != GameResult::Win) notice = Notice::Win;
    } else if (!isTimeLevel_) {
        // The first check with no moves left gives PreLoose, the next one Loose. If 3 moves were
        // added in between, neither branch applies, the result returns to None and play goes on.
        if (movesRest <= 0 && old != GameResult::PreLoose && old != GameResult::Loose) {
            r = GameResult::PreLoose;
            notice = Notice::PreLoose;
        } else if (movesRest <= 0 && old == GameResult::PreLoose) {
            r = GameResult::Loose;
            notice = Notice::Loose;
        }
    } else if (timeRest <= 0) {
        if (old == GameResult::PreLoose) {
            r = GameResult::Loose;
            notice = Notice::Loose;
        } else if (old == GameResult::Loose) {
            // Later checks after a loss on time keep the result without a second notice.
            r = GameResult::Loose;
        } else {
            r = GameResult::PreLoose;
            notice = Notice::PreLoose;
        }
    }
    // The new result is in place before anyone hears of it, so a listener that checks again
    // (the almost-lost window closing at once) builds on it.
    result_ = r;
    switch (notice) {
        case Notice::Win:
            CompleteLevel(true);
            break;
        case Notice::Loose:
            CompleteLevel(false);
            break;
        case Notice::PreLoose:
            LevelPreLooseEvent();
            break;
        case Notice::Nothing:
            break;
    }
}

void WinController::CompleteLevel(bool won) {
    const LevelConstructSet* level = nullptr;
    if (GameBoard* board = gameBoard_.Get()) {
        // The profile's level set is preferred over the grid's. With neither, level stays null and
        // the event still goes out.
        if (board->profile) level = board->profile->LcSet();
        if (!level && board->CurrentGrid()) level = board->CurrentGrid()->LcSet;
    }
    // Every quest that counts the result saves its count with the others.
    PrefsBatch batch;
    // The shared event goes out before the controller's own win or loss event, and both run inside
    // the batch, which lasts until the method returns.
    GameEvents::Current().CompleteLevelEvent(level, won);
    if (won) {
        LevelWinEvent();
    } else {
        LevelLooseEvent();
    }
}

}  // namespace qv
