/*
 * Redraws the caption and the count whenever the win controller reports a move, a timer tick or
 * the start of a timed level. The values in the events are ignored: Refresh reads the controller's
 * current state, so the order of events does not matter.
 */
#include "presentation/hud/moves_gui_controller.h"

#include <cstdio>

#include "levelplay/result/win_controller.h"
#include "platform/ui/ui_text.h"

namespace qv {

std::string MovesGUIController::FormatTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
    return buf;
}

void MovesGUIController::Start() {
    WinController* w = winController.Get();
    if (!w) return;
    followed_ = w;
    movesToken_ = w->ChangeMovesEvent.Add([this](int) { Refresh(); });
    tickToken_ = w->TimerTickSecondEvent.Add([this](int) { Refresh(); });
    timeLevelToken_ = w->StartTimeLevelEvent.Add([this](bool) { Refresh(); });
    // Shows the present state at once, as events sent before this subscription are not seen.
    Refresh();
}

void MovesGUIController::OnDestroy() {
    if (WinController* w = followed_.Get()) {
        w->ChangeMovesEvent.Remove(movesToken_);
        w->TimerTickSecondEvent.Remove(tickToken_);
        w->StartTimeLevelEvent.Remove(timeLevelToken_);
    }
}

void MovesGUIController::Refresh() {
    // Reads the controller followed since Start, so assigning winController later has no effect
    // here.
    WinController* w = followed_.Get();
    if (!w) return;
    const bool timed = w->IsTimeLevel();
    if (UIText* c = captionText.Get()) c->text = timed ? "Time" : "Moves";
    if (UIText* t = countText.Get()) t->text = timed ? FormatTime(w->timeRest) : std::to_string(w->movesRest);
}

}  // namespace qv
