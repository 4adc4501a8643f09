/*
 * Listens for match notices and swaps this bubble for the matched colour when the group touches
 * its cell. The handler first schedules the new bubble on the cell, then collects the old one.
 */
#include "levelplay/behaviours/absorbs_behavior.h"

#include "levelplay/board/game_events.h"
#include "levelplay/collect/cells_group.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/neighbors.h"
#include "platform/game_object.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

GridCell* AbsorbsBehavior::Cell() const {
    return gameObject().GetComponentInParent<GridCell>();
}

void AbsorbsBehavior::Start() {
    matchSubscription_ =
        Subscription(GameEvents::Current().MatchCollectByIdEvent,
                     [this](int id, const CellsGroup& g) { CollectMatchEventHandler(id, g); });
}

void AbsorbsBehavior::OnDestroy() {
    matchSubscription_ = Subscription();
}

void AbsorbsBehavior::CollectMatchEventHandler(int id, const CellsGroup& cellsGroup) {
    GridCell* c = Cell();
    if (!c) return;
    // Only the group's own cells count: the landing cell of the shot is not part of it.
    if (!cellsGroup.ContainAny(NeighBors(c).Cells)) return;
    // Ref lets the delayed call find out whether the cell is gone by then.
    Ref<GridCell> cell(c);
    // Hung on the cell's object and capturing no this, because the bubble itself leaves before the
    // delay ends.
    TweenExt::DelayAction(&c->gameObject(), kReplaceDelay, [cell, id] {
        if (cell) cell->SetObject(id);
    });
    c->CollectShootAreaObject(nullptr, false, false, false, 0);
}

}  // namespace qv
