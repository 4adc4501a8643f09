// The eye ball: it stands in for the launcher's ordinary bubble and matches like it; a landing
// that matches nothing leaves a bubble of that colour behind.

#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "shooting/boosters/booster_funcs.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv {

void BoosterFuncEye::PrepareFromHiddenBubble() {
    if (prepared_) return;
    const BubblesShooter* launcher = BubblesShooter::Instance();
    ShootBubble* hidden = launcher ? launcher->hiddenShootBubble() : nullptr;
    if (!hidden) return;
    prepared_ = true;
    mainID = hidden->ID();
    GameObject& eye = GetRuntime().CreateObject(kEyeChildName, &gameObject());
    eye.SetLocalScale({1.0f, 1.0f, 1.0f});
    eye.SetLocalPosition({});
    auto* picture = eye.AddComponent<SpriteRenderer>();
    if (const SpriteRenderer* from = hidden->SRenderer()) {
        picture->sprite = from->sprite;
        picture->size = from->size;
        picture->color = from->color;
        picture->sortingLayer = from->sortingLayer;
        picture->sortingOrder = from->sortingOrder;
    }
    // The eye is drawn over the bubble it shows.
    if (SpriteRenderer* own = SRenderer()) own->sortingOrder += 1;
}

CellsGroup BoosterFuncEye::GetArea(GridCell*, GridCell* freeGridCell) {
    PrepareFromHiddenBubble();
    const MatchGrid* g = CurrentGrid();
    if (!g || !freeGridCell) return {};
    return g->GetIdArea(freeGridCell, mainID, false, false);
}

// The bubble it stood in for was used up at launch (SpendsHiddenBubble): the one left here is
// that bubble, not a second one.
void BoosterFuncEye::ApplyBooster(GridCell*, GridCell* freeGridCell, const CellsGroup* group) {
    if ((!group || group->Length() < 2) && freeGridCell && mainID != 0) freeGridCell->SetObject(mainID);
    GetRuntime().DestroyImmediate(&gameObject());
}

}  // namespace qv
