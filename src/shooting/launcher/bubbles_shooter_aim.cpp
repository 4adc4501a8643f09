// Aiming: the launch cone, one aiming step with its trajectory and dotted line, the choice of the
// landing cell by the side of the hit, the highlights, and hiding and forgetting the aim.

#include <cmath>

#include "levelplay/board/game_enums.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/grid/neighbors.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "shooting/flight/booster_func.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/aim_cone.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "shooting/launcher/launcher_motion.h"

namespace qv {

bool BubblesShooter::TouchInRange() {
    return AimCone::Contains(TouchWorldPos() - gameObject().Position().XY(), leftBound, rightBound, sqDist);
}

void BubblesShooter::ShowShootLine() {
    ShootBubble* ball = shootBubble_.Get();
    if (!ball || !mRS) return;
    if (GameObject* line = shootLine.Get()) line->SetActive(true);

    lastRays = nullptr;
    // A ray starting inside the ball's own circle would hit it at once.
    ball->ActivateCollider(false);
    GridCell* topCell = nullptr;
    MainObject* target =
        mRS->SelectTarget(*ball, TouchWorldPos(), lastRayLength, comleteShootLine, colliderScale, topCell);
    lastRays = mRS->GetlastRays();
    if (!ChangeShootRaysBundleEvent.Empty()) ChangeShootRaysBundleEvent.Invoke(lastRays);
    if (!ChangeShootDirEvent.Empty())
        ChangeShootDirEvent.Invoke(lastRays ? lastRays->DirectionOne() : Vector2{});

    GridCell* hitCell = target ? target->ParentCell() : topCell;
    const Vector2 hitPoint = hitCell ? mRS->HitPoint() : Vector2{};
    SetShootTargets(hitCell, hitPoint, ball);
    if (!hitCell) {
        HideDots(0);
        return;
    }
    ShowDots();
}

// ---------------------------------------------------------------- dots

SpriteRenderer* BubblesShooter::Dot(std::size_t i) {
    while (shootLineObjects.size() <= i) {
        GameObject& d = GetRuntime().CreateObject("dot", shootLine.Get());
        auto* r = d.AddComponent<SpriteRenderer>();
        r->sortingOrder = SortingOrder::ShootLine;
        shootLineObjects.emplace_back(r);
    }
    return shootLineObjects[i].Get();
}

void BubblesShooter::ShowDots() {
    ShootBubble* ball = shootBubble_.Get();
    const float rayLength = mRS->RayLength();
    const std::size_t n = rayLength > 0.0f ? static_cast<std::size_t>(rayLength) : 0;
    startScale = ball->gameObject().LocalScale() * 0.5f;
    endScale = startScale * 0.2f;
    const SpriteRenderer* ballRenderer = ball->SRenderer();
    const Vector2 size = ballRenderer ? ballRenderer->size : Vector2{};
    for (std::size_t i = 0; i < n; ++i) {
        SpriteRenderer* r = Dot(i);
        if (!r) continue;
        GameObject& d = r->gameObject();
        r->sprite = ball->sprite;
        r->size = size;
        const float dist = rayLength / static_cast<float>(n) * static_cast<float>(i + 1);
        const Vector2 at = LauncherMotion::GetMultiLinePosition(
            dist, mRS->ShootLinePoints(), mRS->ShootLineLengths(), mRS->LastRayIndex() + 1);
        d.SetPosition({at.x, at.y, 0.0f});
        const float t = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
        d.SetLocalScale(startScale + (endScale - startScale) * t);
        d.SetActive(true);
    }
    HideDots(n);
}

void BubblesShooter::HideDots(std::size_t from) {
    for (std::size_t i = from; i < shootLineObjects.size(); ++i) {
        if (SpriteRenderer* r = shootLineObjects[i].Get()) r->gameObject().SetActive(false);
    }
}

// ---------------------------------------------------------------- targets

namespace {

// World units: far below a pixel, far above the rounding of a ray's hit point.
constexpr float kHitSideTolerance = 1e-4f;

// The empty neighbour whose centre is nearest the hit point; cells above the ceiling row never hold
// bubbles. Ties keep the neighbours' fixed order.
GridCell* NearestEmpty(const NeighBors& around, Vector2 hitPoint) {
    GridCell* best = nullptr;
    float bestDistance = 0.0f;
    for (GridCell* g : {around.Left, around.Right, around.TopLeft, around.BottomLeft, around.TopRight,
                        around.BottomRight}) {
        if (!g || !g->IsEmpty() || (g->GRow && g->GRow->IsSeviceRow)) continue;
        const float d = (g->gameObject().Position().XY() - hitPoint).SqrMagnitude();
        if (!best || d < bestDistance) {
            best = g;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

GridCell* BubblesShooter::ChooseLandingCell(GridCell* hitCell, Vector2 hitPoint) const {
    // The ceiling itself was hit: the bubble sticks in that top-row cell.
    if (hitCell->IsEmpty() && hitCell->IsTopObjectGridcell()) return hitCell;
    const Vector2 centre = hitCell->gameObject().Position().XY();
    // Strict: a hit level with the centre is not bottom, one on its vertical is not left. "On" means
    // within rounding: a shot straight at a centre (the keyboard's first aim, straight up at the
    // middle column) must not fall to one side or the other by the dust of how its direction was
    // computed.
    const bool left = hitPoint.x < centre.x - kHitSideTolerance;
    const bool bottom = hitPoint.y < centre.y - kHitSideTolerance;
    const NeighBors around(hitCell);
    if (GridCell* onSide = around.GetEmpty(left, bottom)) return onSide;
    // A hit on the wall side of an edge bubble has no neighbours on that side. The line and the
    // highlight already promise a shot there, so it settles in the nearest free place instead of
    // the release firing nothing.
    return NearestEmpty(around, hitPoint);
}

void BubblesShooter::SetShootTargets(GridCell* newHitGCell, Vector2 hitPoint, ShootBubble* sB) {
    GridCell* oldHit = hitTargetGridCell_.Get();
    GridCell* oldFree = freeTargetGridCell_.Get();
    // The last area moves aside (its memory with it) and this frame's is filled in the other.
    std::swap(shootArea_, lastShootArea_);
    const bool hadArea = hasShootArea_;
    hasShootArea_ = false;
    hitTargetGridCell_ = newHitGCell;
    if (newHitGCell) {
        GridCell* free = ChooseLandingCell(newHitGCell, hitPoint);
        freeTargetGridCell_ = free;
        matchBlocker_ = free ? free->MatchBlocked() : nullptr;
        isMatchIdArea = false;
        const BoosterFunc* behaviour = sB ? sB->Booster() : nullptr;
        smallestCollect_ = behaviour && !behaviour->MatchesLikeABubble() ? 1 : 2;
        const MatchGrid* g = Grid();
        if (sB && g) hasShootArea_ = sB->FillShootArea(newHitGCell, free, *g, isMatchIdArea, shootArea_);
        if (debug) Log::Debug("shoot area length: ", ShootAreaLength());
    } else {
        Log::Debug("set shoot targets null");
        freeTargetGridCell_.Reset();
        matchBlocker_.Reset();
        isMatchIdArea = false;
    }
    SelectShootArea(oldHit, oldFree, hadArea ? &lastShootArea_ : nullptr);
}

void BubblesShooter::SelectShootArea(GridCell* oldHit, GridCell* oldFree, const CellsGroup* oldArea) {
    GridCell* hit = hitTargetGridCell_.Get();
    GridCell* free = freeTargetGridCell_.Get();
    const CellsGroup* area = shootGridCellsArea();
    // Cells that stay highlighted keep their marker rather than getting a new one every frame.
    auto keeps = [&](GridCell* c) { return c == hit || c == free || (area && area->Contain(c)); };
    if (oldArea) {
        for (GridCell* c : oldArea->cells)
            if (Exists(c) && (!hit || !keeps(c))) c->ShowTargetSelector(false);
    }
    if (Exists(oldHit) && (!hit || !keeps(oldHit))) oldHit->ShowTargetSelector(false);
    if (Exists(oldFree) && (!hit || !keeps(oldFree))) oldFree->ShowTargetSelector(false);
    if (!hit) return;
    ShootBubble* ball = shootBubble_.Get();
    const bool showHit = !ball || ball->ShowHitTargetSelector();
    const bool showArea = !ball || ball->ShowShootAreaSelector();
    const bool showFree = !ball || ball->ShowFreeTargetSelector();
    hit->ShowTargetSelector(showHit);
    if (area) {
        for (GridCell* c : area->cells)
            if (Exists(c)) c->ShowTargetSelector(showArea);
    }
    if (free) free->ShowTargetSelector(showFree);
}

void BubblesShooter::SwitchOffHighlights() {
    if (GridCell* c = hitTargetGridCell_.Get()) c->ShowTargetSelector(false);
    if (GridCell* c = freeTargetGridCell_.Get()) c->ShowTargetSelector(false);
    if (hasShootArea_) shootArea_.ShowTargetSelector(false);
}

void BubblesShooter::HideShootLine() {
    if (GameObject* line = shootLine.Get()) line->SetActive(false);
    SwitchOffHighlights();
    if (ShootBubble* ball = shootBubble_.Get()) ball->ActivateCollider(true);
}

void BubblesShooter::CleanTargets() {
    if (debug) Log::Debug("clean");
    hitTargetGridCell_.Reset();
    freeTargetGridCell_.Reset();
    hasShootArea_ = false;
}

}  // namespace qv
