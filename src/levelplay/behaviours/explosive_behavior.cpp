#include "levelplay/behaviours/explosive_behavior.h"

#include "levelplay/board/game_board.h"
#include "levelplay/collect/cells_group.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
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
        for (GridCell* cell : area.cells)
            cell->CollectShootAreaObject(nullptr, true, true, true, kBlastScore);
    }
    Log::Debug("exloded: ", c ? c->ToString() : std::string());
}

}  // namespace qv
