#pragma once
// What level play keeps per runtime instead of in class-wide fields, in two records:
//
// LevelChoice outlives scene changes: the level to play, the board's mode and whether the level
// opens with its mission window. The map (or the editor, the simulator, the auto-player) sets
// them before it loads the level scene; no step of level play clears them.
//
// LevelContext is what the objects of one level share: the board's state, the level-play
// notifications, the bubbles still falling, where scores go, and the grid's notifications. The
// level scene starts it afresh (Begin) before it adds any object, so nothing of the last level (a
// subscriber, a count, a score sink) reaches the next; a runtime without a level scene (a test
// that builds a board by hand) gets one on first use. It stays the same object for its runtime's
// life, so a subscription of an object that outlives its level is removed safely.
//
// Both are reached through their runtime, so a simulation beside a game, or tests side by side,
// never share them. The class-wide names of the game (GameBoard::GMode(), GameEvents::Current(),
// MainObject::FallDownCount(), MatchPlayer::CurrentLevel(), ...) read the current runtime's.

#include <functional>

#include "levelplay/board/game_enums.h"
#include "levelplay/board/game_events.h"
#include "platform/event.h"

namespace qv {

class GridCell;
class Runtime;
template <class Cell>
class Row;
using GridRow = Row<GridCell>;

struct LevelChoice {
    int currentLevel = 0;
    GameMode mode = GameMode::Play;
    bool showLevelMission = false;

    static LevelChoice& Of(Runtime& rt);
    static LevelChoice& Current();
};

struct LevelContext {
    GameState state = GameState::Shooting;
    GameEvents events;
    // Bubbles that have started falling and not yet finished.
    int fallDownCount = 0;
    // Where the scores of collected objects go (the scene points it at the profile).
    std::function<void(int)> scoreSink;
    // The grid added an empty row (the row, its index).
    Event<GridRow*, int> addEmptyRowEvent;
    // A cell was pressed, or the pointer was dragged into one (the editor paints with these).
    Event<GridCell*> cellPointerDownEvent;
    Event<GridCell*> cellDragEnterEvent;

    static LevelContext& Of(Runtime& rt);
    static LevelContext& Current();
    // Starts the context of a new level: every field back to its default, every subscriber gone.
    static LevelContext& Begin(Runtime& rt);
    void Reset();
};

}  // namespace qv
