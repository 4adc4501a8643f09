#include "levelplay/behaviours/explosive_behavior.h"

#include "levelplay/board/game_board.h"
#include "levelplay/collect/cells_group.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/overlay_object.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/circle_collider2d.h"

namespace qv {

float ExplosiveBehavior::Radius() const {
    const float scale = gameObject().LossyScale().x;
    if (auto* circle = gameObject().GetComponent<CircleCollider2D>()) return circle->radius * scale;
    return kDefaultRadius * scale;
}

void ExplosiveBehavior::Start() {
    GameBoard* board = GameBoard::Instance();
    MatchGrid* grid = board ? board->CurrentGrid() : nullptr;
    GridCell* c = grid ? grid->GetGridCellAtPosition(gameObject().Position(), kCellPrecisionSqr) : nullptr;
    if (c) {
        CellsGroup area = grid->GetAroundArea(nullptr, c, Radius(), true, true);
        for (GridCell* cell : area.cells) {
            // The blast takes protected bubbles too: their chains break and go with them, or an
            // empty cell would stay chained for the next bubble placed there.
            if (OverlayObject* o = cell->Overlay()) o->LoseProtection();
            cell->CollectShootAreaObject(nullptr, true, true, true, kBlastScore);
        }
        // What the blast cut off from the ceiling falls now, not at the next shot.
        if (!area.cells.empty()) board->DropDetached();
    }
    Log::Debug("exloded: ", c ? c->ToString() : std::string());
}

}  // namespace qv
