// The cell's own steps when its content is collected from an area or falls.

#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/neighbors.h"
#include "levelplay/objects/fall_physics.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/objects/overlay_object.h"
#include "platform/game_object.h"

namespace qv {

void GridCell::CollectShootAreaObject(std::function<void()> completion, bool showPrivateScore,
                                      bool addPrivateScore, bool decProtection, int privateScore) {
    MainObject* m = Mainobject();
    if (!m) {
        if (completion) completion();
        return;
    }
    // The cell reads as empty from here on; the bubble's animation plays on at the root. The
    // ceiling row keeps its own collision circle, so later shots can still stick to it.
    DetachMainObject();
    m->ShootAreaCollect(std::move(completion), showPrivateScore, addPrivateScore, decProtection,
                        privateScore);

    if (OverlayObject* o = Overlay(); o && !o->IsProtector()) {
        DetachOverlay();
        o->ShootAreaCollect(nullptr, showPrivateScore, addPrivateScore, decProtection, privateScore);
    }
    // Popping next to a protector breaks it; the bubble under it stays.
    NeighBors around(this);
    for (GridCell* n : around.Cells) {
        if (n->Protected()) n->ShootHit(nullptr);
    }
}

void GridCell::CollectFalledDown(std::function<void()> completion, bool showPrivateScore,
                                 bool addPrivateScore, int privateScore) {
    MainObject* m = Mainobject();
    if (!m) {
        if (completion) completion();
        return;
    }
    // Aiming rays pass through falling bubbles.
    FallPhysics::MoveToIgnoreRaycast(m->gameObject());
    DetachMainObject();
    m->FallDownCollect(std::move(completion), showPrivateScore, addPrivateScore, privateScore);

    if (OverlayObject* o = DetachOverlay()) {
        FallPhysics::MoveToIgnoreRaycast(o->gameObject());
        // A protector falls with its bubble: it breaks and counts once as collected.
        o->LoseProtection();
        o->ShootAreaCollect(nullptr, showPrivateScore, addPrivateScore, false, privateScore);
    }
}

}  // namespace qv
