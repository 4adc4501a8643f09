// The boosters whose areas reach a world radius R from the landing cell or from a line.

#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "shooting/boosters/booster_areas.h"
#include "shooting/boosters/booster_funcs.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "shooting/trajectory/surf_rays_bundle.h"

namespace qv {

namespace {

Vector2 CentreOf(const GridCell* c) {
    return c->gameObject().Position().XY();
}

// Filters into a second group, because removing cells from the one being walked would disturb the
// loop. The kept cells are added in their old order.
void RemoveHidden(CellsGroup& area) {
    CellsGroup kept;
    for (GridCell* c : area.cells) {
        if (c->IsVisible()) kept.Add(c);
    }
    area = std::move(kept);
}

}  // namespace

// The whole number in radius goes through WorldRadius first, since the grid measures distance in
// world units.
CellsGroup BlastBallFunc::GetArea(GridCell* hitGridCell, GridCell* freeGridCell) {
    const MatchGrid* g = CurrentGrid();
    if (!g) return {};
    return g->GetAroundArea(hitGridCell, freeGridCell, WorldRadius(radius), false, false);
}

void BlastBallFunc::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    DestroyBallSoon();
}

// Colour limits and the blocker rule come from GetAroundIDArea; this only supplies the grid and
// the converted radius.
CellsGroup RainbowBallFunc::GetArea(GridCell* hitGridCell, GridCell* freeGridCell) {
    const MatchGrid* g = CurrentGrid();
    if (!g) return {};
    return BoosterAreas::GetAroundIDArea(*g, hitGridCell, freeGridCell, WorldRadius(radius));
}

void RainbowBallFunc::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    DestroyBallSoon();
}

// Needs a hit cell, because the upright ray starts at its centre; without one the area is empty.
// The radius is the reach to either side of that ray.
CellsGroup StraightBlastBallFunc::GetArea(GridCell* hitGridCell, GridCell* freeGridCell) {
    const MatchGrid* g = CurrentGrid();
    if (!g || !hitGridCell) return {};
    const GridRay up{CentreOf(hitGridCell), {0.0f, 1.0f}};
    return g->GetAreaAlongRay(hitGridCell, freeGridCell, up, WorldRadius(radius), false, false);
}

void StraightBlastBallFunc::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    DestroyBallSoon();
}

// The area depends on the launcher's latest aiming rays as well as on the two cells, so the same
// landing can give different areas for different aims.
CellsGroup HeavyBallFunc::GetArea(GridCell* hitGridCell, GridCell* freeGridCell) {
    const MatchGrid* g = CurrentGrid();
    const BubblesShooter* launcher = BubblesShooter::Instance();
    const SurfRaysBundle* rays = launcher ? launcher->LastRays() : nullptr;
    CellsGroup result;
    // Next to a match blocker the blocker alone, even before the first aiming frame.
    if (GridCell* blocker = freeGridCell ? freeGridCell->MatchBlocked() : nullptr) {
        result.Add(blocker);
        return result;
    }
    // An empty bundle has no last leg to follow, so this test must come before LeftRay, MiddleRay
    // and RightRay are asked for.
    if (!g || !rays || rays->Bundle().empty()) return result;
    for (const SurfRay* ray : {&rays->LeftRay(), &rays->MiddleRay(), &rays->RightRay()}) {
        const GridRay along{ray->ray().origin, ray->ray().direction};
        for (GridCell* c : g->GetAreaAlongRay(hitGridCell, freeGridCell, along, false, false).cells)
            result.Add(c);
    }
    // Done once, after the cells of all three rays have been gathered.
    RemoveHidden(result);
    return result;
}

void HeavyBallFunc::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    DestroyBallSoon();
}

// Calling this changes the ball: a new landing cell draws a new slant. Repeated calls for the same
// cell reuse it, so the band does not jitter from call to call.
CellsGroup ThrowingBallFunc::GetArea(GridCell* hitGridCell, GridCell* freeGridCell) {
    const MatchGrid* g = CurrentGrid();
    if (!g || !freeGridCell) return {};
    // The band keeps its slant while the aim stays on one landing cell.
    if (fGC.Get() != freeGridCell) {
        // The slant is the sideways step for each unit upwards: 0.5 leans right by half a unit per
        // unit of height, -0.5 leans left as much. Only the last cell is remembered, so aiming
        // away and back draws again.
        r = Rnd::Range(kMinSlant, kMaxSlant);
        fGC = freeGridCell;
    }
    const GridRay band{CentreOf(freeGridCell), {r, 1.0f}};
    CellsGroup area = g->GetAreaAlongRay(hitGridCell, freeGridCell, band, WorldRadius(radius), false, false);
    // Hidden cells go before the order is turned round, so the reversed group holds visible cells
    // only.
    RemoveHidden(area);
    // Collected from the far end back towards the landing cell.
    CellsGroup reversed;
    for (auto it = area.cells.rbegin(); it != area.cells.rend(); ++it) reversed.Add(*it);
    return reversed;
}

void ThrowingBallFunc::ApplyBooster(GridCell*, GridCell*, const CellsGroup*) {
    DestroyBallSoon();
}

}  // namespace qv
