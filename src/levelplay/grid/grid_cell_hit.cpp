// The cell's reaction to a hit: the landing of a shot gives it to the cell it struck, and the
// area collection gives it to the protected neighbours of every collected cell. Kept apart from
// the rest of the cell because it belongs to the shooting side of the game.

#include "levelplay/grid/grid_cell.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/objects/overlay_object.h"
#include "platform/log.h"

namespace qv {

void GridCell::ShootHit(std::function<void()> completeCallBack) {
    MainObject* m = Mainobject();
    if (!m) {
        if (completeCallBack) completeCallBack();
        return;
    }
    if (Protected()) {
        // The protector takes the hit alone; the bubble under it is untouched.
        Overlay()->ShootHit(nullptr);
        return;
    }
    Log::Debug("shoot hit: ", m->ToString());
    m->ShootHit(std::move(completeCallBack));
    // A bubble whose protection is gone leaves the cell now; its own hit reaction removes it.
    if (MainObject* still = Mainobject(); still && still->Protection() <= 0) DetachMainObject();
}

}  // namespace qv
