/*
 * Plays the skull's sequence: two scale pulses, a flight to a cell, the collection of that cell
 * and the skull's destruction. The steps and the flight's callback hold objects through Ref and
 * test them before use, because the board can change while the skull is moving.
 */
#include "levelplay/behaviours/skull_behavior.h"

#include "levelplay/behaviours/scale_pulse.h"
#include "levelplay/board/board_services.h"
#include "levelplay/board/game_board.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

GridCell* SkullBehavior::GetTargetCell() const {
    GameBoard* board = GameBoard::Instance();
    MatchGrid* grid = board ? board->CurrentGrid() : nullptr;
    return grid ? grid->GetRandomVisible(false) : nullptr;
}

void SkullBehavior::Start() {
    Log::Debug("start skull");
    GameObject& g = gameObject();
    g.SetLocalPosition({});
    const float s = g.LocalScale().x;
    Ref<GameObject> self(&g);
    Ref<SkullBehavior> me(this);
    animSeq.Add(ScaleStep(self, s, kPulseScale * s, kPulseSeconds));
    animSeq.Add(ScaleStep(self, kPulseScale * s, s, kPulseSeconds));
    // The target is picked when the flight begins, 0.4 s of pulses after Start, so the choice fits
    // the grid as it is then. With no target the skull goes straight to its destruction.
    animSeq.Add([self, me](std::function<void()> done) {
        GridCell* target = me ? me->GetTargetCell() : nullptr;
        if (!target || !self) {
            done();
            return;
        }
        Ref<GridCell> cell(target);
        SimpleTween::Move(self.Get(), self->Position(), target->gameObject().Position(), kFlightSeconds)
            .AddCompleteCallBack([cell, done] {
                // The cell may have been destroyed during the flight; calling done still lets the
                // skull be removed.
                if (!cell) {
                    done();
                    return;
                }
                // The collection receives done, so it decides when the destroy step follows. The
                // result check below does not wait for that.
                cell->CollectShootAreaObject(done, true, true, true, kSkullScore);
                if (GameBoard* board = GameBoard::Instance(); board && board->winController)
                    board->winController->CheckResult();
            });
    });
    animSeq.Add(DestroyStep(self));
    animSeq.Start();
}

void SkullBehavior::OnDestroy() {
    SimpleTween::Cancel(&gameObject(), false);
    animSeq.Break();
}

}  // namespace qv
