#include "levelplay/result/raise_object_target.h"

#include <algorithm>

#include "levelplay/board/game_board.h"
#include "levelplay/result/raise_object.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace qv {

IRaiseObject* RaiseObjectTarget::RaiseObject() const {
    GameObject* g = raiseObject_.Get();
    return g ? g->GetComponent<IRaiseObject>() : nullptr;
}

bool RaiseObjectTarget::Achieved() const {
    IRaiseObject* creature = RaiseObject();
    return creature && creature->HavePathToTop();
}

void RaiseObjectTarget::ActivateTarget(bool activate, int targetCount, GameBoard* board) {
    // One creature to bring up, whatever the level asks: its counter reads 0/1 until a way up is
    // found and 1/1 then (a count of nothing would read "0/0").
    GameTarget::ActivateTarget(activate, std::max(1, targetCount), board);
    // Deactivation takes the board's creature too, so a level with another target hides it.
    if (board) raiseObject_ = Ref<GameObject>(board->raiseObject);
    GameObject* g = raiseObject_.Get();
    if (!g) return;
    // The creature is part of the scene only while it is the level's target.
    g->SetActive(activate);
    if (!activate) return;
    if (IRaiseObject* creature = RaiseObject()) {
        creature->SetGameTarget(this);
        creature->InitStart();
    }
}

void RaiseObjectTarget::CheckTargetResult() {
    IRaiseObject* creature = RaiseObject();
    if (!creature) return;
    creature->UpdatePath();
    Log::Debug("update path: ", creature->PathCount());
    SetCurrentCount(Achieved() ? TargetCount() : 0);
}

}  // namespace qv
