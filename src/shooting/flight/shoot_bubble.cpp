/*
 * Decides what a launcher ball would collect and what happens to it on landing. A booster
 * behaviour takes precedence when the area is computed, while the landing asks for the grid object
 * first and turns to the behaviour only without one. SetData has to run before ActivateCollider
 * and SetSortingOrder have an effect, because it fills the references they use; the grid object
 * and the behaviour are looked up on first use instead.
 */
#include "shooting/flight/shoot_bubble.h"

#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/grid_object.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "shooting/flight/booster_func.h"

namespace qv {

void ShootBubble::SetData(int sortingOrder, bool enableCollider, std::function<void()> onClick) {
    sRenderer_ = gameObject().GetComponent<SpriteRenderer>();
    sprite = sRenderer_ ? sRenderer_->sprite : nullptr;
    CircleCollider2D* c = gameObject().GetComponent<CircleCollider2D>();
    if (!c) c = gameObject().AddComponent<CircleCollider2D>();
    circleCollider_ = c;
    c->SetEnabled(enableCollider);
    // Reports touches and ray hits, pushes nothing.
    c->isTrigger = true;
    PointerDownEvent = [this](const TouchPadEventArgs&) { PointerDownHandler(); };
    // Drops the action of an earlier call, so a repeated SetData leaves one tap action and not
    // two.
    if (clickToken_) SBPointerDownEvent.Remove(clickToken_);
    clickToken_ = 0;
    if (onClick)
        clickToken_ = SBPointerDownEvent.Add([onClick = std::move(onClick)](ShootBubble*) { onClick(); });
    SetSortingOrderHier(sortingOrder, true);
}

void ShootBubble::ActivateCollider(bool activate) {
    if (CircleCollider2D* c = circleCollider_.Get()) c->SetEnabled(activate);
}

void ShootBubble::PointerDownHandler() {
    Log::Debug("pointer down: ", gameObject().Name());
    SBPointerDownEvent.Invoke(this);
}

GridObject* ShootBubble::GObject() const {
    // The flag, not the reference, tells whether the search was made, so a ball without the
    // component is searched once; one added later goes unseen.
    if (!gridObjectLooked_) {
        gridObject_ = gameObject().GetComponent<GridObject>();
        gridObjectLooked_ = true;
    }
    return gridObject_.Get();
}

BoosterFunc* ShootBubble::Booster() const {
    if (!boosterLooked_) {
        booster_ = gameObject().GetComponent<BoosterFunc>();
        boosterLooked_ = true;
    }
    return booster_.Get();
}

int ShootBubble::ID() const {
    const GridObject* g = GObject();
    return g ? g->ID() : 0;
}

std::optional<CellsGroup> ShootBubble::GetShootArea(GridCell* hitGCell, GridCell* freeGCell,
                                                    const MatchGrid& grid, bool& isMatchIdArea) {
    CellsGroup area;
    if (!FillShootArea(hitGCell, freeGCell, grid, isMatchIdArea, area)) return std::nullopt;
    return area;
}

bool ShootBubble::FillShootArea(GridCell* hitGCell, GridCell* freeGCell, const MatchGrid& grid,
                                bool& isMatchIdArea, CellsGroup& out) {
    isMatchIdArea = false;
    // A booster's area is reported as not matching by id, even if its cells share a colour.
    if (BoosterFunc* b = Booster()) {
        out = b->GetArea(hitGCell, freeGCell);
        return true;
    }
    // Returning false leaves out as it was, so a caller with a kept group must go by the result.
    if (!GObject()) return false;
    grid.FillIdArea(freeGCell, ID(), false, false, out);
    isMatchIdArea = out.Length() > 1;
    return true;
}

// A null area counts as too small to burst: for a ball with a colour, 0 or 1 cells place a bubble
// and 2 cells burst.
void ShootBubble::ApplyShootBubbleToGrid(GridCell* hitGridCell, GridCell* freeGridCell,
                                         const CellsGroup* shootGridCellsArea) {
    Runtime& rt = GetRuntime();
    if (!GObject()) {
        // The behaviour removes its own ball; a ball with none would linger where it landed.
        if (BoosterFunc* b = Booster())
            b->ApplyBooster(hitGridCell, freeGridCell, shootGridCellsArea);
        else
            rt.DestroyImmediate(&gameObject());
    } else if (!shootGridCellsArea || shootGridCellsArea->Length() < 2) {
        // The snap: the grid gets a bubble of its own, the flying one is replaced, not moved in.
        if (freeGridCell) freeGridCell->SetObject(ID());
        rt.DestroyImmediate(&gameObject());
    } else {
        // A burst: the ball is never placed; the launcher collects the group meanwhile.
        rt.Destroy(&gameObject(), kBurstDestroyDelay);
    }
    // The ball may be destroyed by now, so only the parameter is used here.
    if (hitGridCell) hitGridCell->ShootHit(nullptr);
}

void ShootBubble::ApplyToTarget(GridCell*, GridCell*, const CellsGroup*) {
    if (debug) Log::Debug("apply");
}

void ShootBubble::SetSortingOrder(int sortingOrder) {
    if (SpriteRenderer* r = sRenderer_.Get()) r->sortingOrder = sortingOrder;
}

void ShootBubble::SetSortingOrderHier(int sortingOrder, bool relative) {
    SpriteRenderer* own = sRenderer_.Get();
    auto apply = [&](SpriteRenderer* r) {
        r->sortingOrder = relative ? r->sortingOrder + sortingOrder : sortingOrder;
    };
    if (own) apply(own);
    for (SpriteRenderer* r : gameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        // The own renderer is skipped, as a relative order would be added to it twice: 2 raised by
        // 10 must end at 12, not 22.
        if (r != own) apply(r);
    }
}

}  // namespace qv
