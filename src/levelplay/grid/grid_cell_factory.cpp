/*
 * Supplies the game object behind a grid cell and equips it with a GridCell. Create takes the
 * reused object first, then a copy of the catalog's template, then a plain build, and places the
 * result under the parent. The radius sizes only a plain build; on other objects it is just
 * recorded in the cell, and their circle stays as it is. GridCell::Init is left to the caller.
 */
#include "levelplay/grid/grid_cell_factory.h"

#include "levelplay/data/game_objects_set.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/objects/creator.h"
#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"

namespace qv {

namespace {

const Template* CellTemplate(const GameObjectsSet* goSet) {
    return goSet ? Creator::FindTemplate(goSet->cellTemplate) : nullptr;
}

GameObject& BuildPlainCell(const GameObjectsSet* goSet, GameObject* parent, float radius) {
    GameObject& g = Runtime::Current().CreateObject("GridCell", parent);
    auto* sr = g.AddComponent<SpriteRenderer>();
    if (goSet) sr->sprite = LookupSprite(goSet->cellTemplate);
    // The sprite spans the circle's diameter: radius 0.25 gives a 0.5 by 0.5 square.
    sr->size = {2.0f * radius, 2.0f * radius};
    auto* circle = g.AddComponent<CircleCollider2D>();
    circle->radius = radius;
    circle->isTrigger = true;
    return g;
}

}  // namespace

float GridCellFactory::TemplateRadius(const GameObjectsSet* goSet) {
    const Template* t = CellTemplate(goSet);
    if (!t) return kDefaultCellRadius;
    // The radius is a property of the template: read it from a throw-away copy.
    GameObject* probe = t->Instantiate(nullptr);
    if (!probe) return kDefaultCellRadius;
    auto* circle = probe->GetComponentInChildren<CircleCollider2D>(true);
    // Read before the probe is destroyed, because the circle goes with it.
    const float r = circle ? circle->radius : kDefaultCellRadius;
    Runtime::Current().DestroyImmediate(probe);
    return r;
}

GridCell* GridCellFactory::Create(GameObject* reuse, const GameObjectsSet* goSet, GameObject* parent,
                                  float radius) {
    GameObject* g = reuse;
    if (g) {
        g->SetParent(parent, false);
    } else if (const Template* t = CellTemplate(goSet)) {
        g = t->Instantiate(parent);
    }
    // Also catches a template whose Instantiate returned null.
    if (!g) g = &BuildPlainCell(goSet, parent, radius);
    if (g->Parent() != parent) g->SetParent(parent, false);
    GridCell* cell = g->GetComponent<GridCell>();
    // A reused or copied object may already carry a GridCell, which is kept.
    if (!cell) cell = g->AddComponent<GridCell>();
    cell->SetCatalog(goSet);
    cell->SetRadius(radius);
    return cell;
}

}  // namespace qv
