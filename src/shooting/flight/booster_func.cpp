/*
 * Supplies the defaults and shared lookups for ball behaviours: an empty area, no effect on the
 * grid, and helpers for the ball's components, the grid to query and distances in the world. A
 * derived behaviour that overrides ApplyBooster also has to remove its ball, for which
 * DestroyBallSoon is there, since the base leaves it in place.
 */
#include "shooting/flight/booster_func.h"

#include "levelplay/board/game_board.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"

namespace qv {

namespace {
struct GridOverride {
    MatchGrid* grid = nullptr;
};
}  // namespace

MatchGrid*& BoosterFunc::gridOverride() {
    return CurrentState<GridOverride>().grid;
}

CellsGroup BoosterFunc::GetArea(GridCell*, GridCell*) {
    Log::Debug("base get shoot area");
    return {};
}

void BoosterFunc::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    Log::Debug("base apply booster");
}

void BoosterFunc::Apply(GridCell*, std::function<void()> completeCallBack) {
    if (completeCallBack) completeCallBack();
}

bool BoosterFunc::CanApply(GridCell* gCell) {
    return gCell && gCell->IsMatchable();
}

SpriteRenderer* BoosterFunc::SRenderer() const {
    // A missing component is remembered too, so one added after the first call is not found.
    if (!looked_) {
        sRenderer_ = gameObject().GetComponent<SpriteRenderer>();
        circleCollider_ = gameObject().GetComponent<CircleCollider2D>();
        looked_ = true;
    }
    return sRenderer_.Get();
}

CircleCollider2D* BoosterFunc::CircleCollider() const {
    SRenderer();
    return circleCollider_.Get();
}

MatchGrid* BoosterFunc::CurrentGrid() {
    if (MatchGrid* g = gridOverride()) return g;
    if (GameBoard* b = GameBoard::Instance())
        if (MatchGrid* g = b->CurrentGrid()) return g;
    return MatchGrid::Instance();
}

float BoosterFunc::WorldRadius(int radius) const {
    const CircleCollider2D* c = CircleCollider();
    const float colliderRadius = c ? c->radius : 0.0f;
    // A collider radius of 0.25 at scale 2 and a radius of 4 gives 2 world units; without a
    // collider the result is 0.
    return colliderRadius * gameObject().LossyScale().x * static_cast<float>(radius);
}

void BoosterFunc::DestroyBallSoon() {
    GetRuntime().Destroy(&gameObject(), kLandedBallLifetime);
}

}  // namespace qv
