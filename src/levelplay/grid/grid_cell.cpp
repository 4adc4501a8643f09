/*
 * Runs one grid cell: its setup by mode, the objects in it, the blocked-match test, the target
 * marker and the construction-mode pointer events. SetObject turns an id or kind into a catalog
 * record and hands it to the matching Create function, so SetCatalog has to come first. The Link
 * and Detach methods change the references that the queries and the destruction read. The mode
 * stored by Init decides whether pointer events are passed on.
 */
#include "levelplay/grid/grid_cell.h"

#include "levelplay/board/level_context.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/grid_object_state.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/objects/creator.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/objects/overlay_object.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "platform/template.h"

namespace qv {

// The event belongs to the current level context, not to the cell, so one subscriber hears the
// cells of the whole level and receives the cell concerned as argument.
Event<GridCell*>& GridCell::GCPointerDownEvent() {
    return LevelContext::Current().cellPointerDownEvent;
}
Event<GridCell*>& GridCell::GCDragEnterEvent() {
    return LevelContext::Current().cellDragEnterEvent;
}

// GRow has to be set before the play branch, because the ceiling test reads it. A missing row list
// or an index outside it leaves GRow null; such a cell does not count as ceiling and loses its
// circle in play.
void GridCell::Init(int cellRow, int cellColumn, GridRowsPtr rows, GameMode gMode) {
    RowInd = cellRow;
    ColumnInd = cellColumn;
    IsEvenRow = (cellRow % 2 == 0);
    Rows = std::move(rows);
    GRow = (Rows && cellRow >= 0 && cellRow < static_cast<int>(Rows->size()))
               ? (*Rows)[static_cast<std::size_t>(cellRow)].get()
               : nullptr;
    gMode_ = gMode;

    if (!sRenderer_) sRenderer_ = gameObject().GetComponent<SpriteRenderer>();
    if (SpriteRenderer* sr = sRenderer_.Get()) sr->sortingOrder = SortingOrder::Base;
    if (!circleCollider_) circleCollider_ = gameObject().GetComponent<CircleCollider2D>();

    if (gMode == GameMode::Play) {
        // Cells are invisible in play; only the ceiling row can be hit directly.
        if (CircleCollider2D* c = circleCollider_.Get(); c && !IsTopObjectGridcell()) {
            // The reference is dropped along with the component, so CollisionCircle() gives null
            // afterwards.
            GetRuntime().DestroyImmediate(c);
            circleCollider_.Reset();
        }
        if (SpriteRenderer* sr = sRenderer_.Get()) {
            GetRuntime().DestroyImmediate(sr);
            sRenderer_.Reset();
        }
    } else {
        // The construction tool listens to row changes through its own cells; the handler is a
        // placeholder that keeps the subscription alive for the cell's lifetime.
        if (!addedRowHandler_) {
            // The flag keeps a repeated Init from subscribing a second time.
            addRowSubscription_ = Subscription(MatchGrid::AddEmtyRowEvent(), [](GridRow*, int) {});
            addedRowHandler_ = true;
        }
    }
}

void GridCell::OnDestroy() {
    addRowSubscription_.Reset();
}

// Changes only the reference; parenting is left to the caller.
void GridCell::LinkMainObject(MainObject* m) {
    mainObject_ = m;
}

void GridCell::LinkOverlay(OverlayObject* o) {
    overlay_ = o;
}

bool GridCell::IsMatchable() const {
    MainObject* m = Mainobject();
    return m && m->IsMatchedById();
}

bool GridCell::Protected() const {
    OverlayObject* o = Overlay();
    return o && o->IsProtector();
}

// Tests the cell's position against the upper edge only: with a half size of 5, y = 4.9 counts as
// visible and y = 5 does not, while y = -8 still does. The camera's own position plays no part.
bool GridCell::IsVisible() const {
    Camera* cam = Camera::Main();
    const float halfSize = cam ? cam->orthographicSize : MatchGrid::kDefaultViewHalfSize;
    return gameObject().Position().y < halfSize;
}

GridObject* GridCell::SetObject(int id) {
    return SetObject(id, 0);
}

// Bubble kinds are looked up before overlay kinds. Without a catalog, or with an id found in
// neither group, the result is null and the cell is unchanged.
GridObject* GridCell::SetObject(int id, int hits) {
    if (!catalog_) return nullptr;
    if (const MainObjectKind* m = catalog_->GetMainObject(id)) return SetObject(m, hits);
    if (const OverlayObjectKind* o = catalog_->GetOverlayObject(id)) return SetObject(o, hits);
    return nullptr;
}

// Compares addresses, not just ids: the kind has to be the catalog's own record, and a copy with
// the same id yields null. As `kind` is not null here, a failed lookup cannot equal it, so no null
// record is dereferenced.
GridObject* GridCell::SetObject(const GridObjectKind* kind, int hits) {
    if (!kind || !catalog_) return nullptr;
    if (const MainObjectKind* m = catalog_->GetMainObject(kind->id); m == kind)
        return MainObject::Create(*m, this, hits);
    if (const OverlayObjectKind* o = catalog_->GetOverlayObject(kind->id); o == kind)
        return OverlayObject::Create(*o, this, hits);
    return nullptr;
}

// The bubble comes before the overlay, and GetGridObjectsStates keeps that order.
std::vector<GridObject*> GridCell::GetGridObjects() const {
    std::vector<GridObject*> out;
    if (MainObject* m = Mainobject()) out.push_back(m);
    if (OverlayObject* o = Overlay()) out.push_back(o);
    return out;
}

std::vector<GridObjectState> GridCell::GetGridObjectsStates() const {
    std::vector<GridObjectState> out;
    for (GridObject* g : GetGridObjects()) out.push_back({g->ID(), g->Hits()});
    return out;
}

// Loops over a separate list, so changes to the cell's references during destruction do not
// disturb it; both references are then cleared.
void GridCell::DestroyGridObjects() {
    Runtime& rt = GetRuntime();
    for (GridObject* g : GetGridObjects()) rt.DestroyImmediate(&g->gameObject());
    mainObject_.Reset();
    overlay_.Reset();
}

// The reference is cleared before the object moves, so the cell already reads as empty. Only an
// object still parented here goes to the root; one that has moved elsewhere keeps its parent. An
// empty cell returns null.
MainObject* GridCell::DetachMainObject() {
    MainObject* m = Mainobject();
    mainObject_.Reset();
    if (m && m->gameObject().Parent() == &gameObject()) m->gameObject().SetParent(nullptr, true);
    return m;
}

// Leaves the bubble beneath linked, so the cell loses only its cover.
OverlayObject* GridCell::DetachOverlay() {
    OverlayObject* o = Overlay();
    overlay_.Reset();
    if (o && o->gameObject().Parent() == &gameObject()) o->gameObject().SetParent(nullptr, true);
    return o;
}

// Null has two meanings: this cell is occupied, or no neighbour blocks. The neighbour list has to
// be free of null entries, since each one is dereferenced.
GridCell* GridCell::MatchBlocked() {
    if (Mainobject()) return nullptr;
    // Refreshed in place: aiming asks this of the landing cell every frame.
    if (Neighbors) {
        *Neighbors = NeighBors(this);
    } else {
        Neighbors = std::make_unique<NeighBors>(this);
    }
    for (GridCell* n : Neighbors->Cells) {
        MainObject* m = n->Mainobject();
        if (m && m->BlockMatch()) return n;
    }
    return nullptr;
}

void GridCell::ShowTargetSelector(bool show) {
    // Aiming asks every frame; only a change does any work.
    if (show == TargetSelectorShown()) return;
    if (GameObject* kept = selector_.Get(); kept || !show) {
        // The cell's marker is always made from its catalog's template: the kept one serves again.
        if (kept) kept->SetActive(show);
        return;
    }
    // Static, so that `name` can refer to an empty string without copying when there is no
    // catalog.
    static const std::string kNone;
    const std::string& name = catalog_ ? catalog_->selectorTemplate : kNone;
    const Template* t = name.empty() ? nullptr : Creator::FindTemplate(name);
    if (t) {
        ShowTargetSelector(show, *t);
        return;
    }
    // Without a registered marker the catalog's picture still makes one.
    Template plain;
    // The lambda captures its own copy of the name and does not depend on the catalog string
    // later. With an empty name `plain` stays as constructed, and the overload called below tests
    // it before use.
    if (!name.empty()) {
        plain.name = name;
        plain.create = [name](GameObject* parent) -> GameObject& {
            GameObject& g = Runtime::Current().CreateObject(name, parent);
            auto* sr = g.AddComponent<SpriteRenderer>();
            sr->sprite = LookupSprite(name);
            sr->sortingOrder = SortingOrder::TargetSelector;
            return g;
        };
    }
    ShowTargetSelector(show, plain);
}

// A kept marker is shown again if the given template is unnamed or has the name it was made from.
// A marker made from "a" is thus replaced when "b" is passed.
void GridCell::ShowTargetSelector(bool show, const Template& selector) {
    // A marker is made once per cell and then only hidden and shown again: the aim sweeping over
    // the board moves the markers many times a second.
    GameObject* kept = selector_.Get();
    if (!show) {
        if (kept) kept->SetActive(false);
        return;
    }
    if (kept && (selector.name.empty() || selector.name == selectorName_)) {
        kept->SetActive(true);
        return;
    }
    // Tested before the old marker is destroyed, so an unusable template leaves that marker in
    // place.
    if (!selector) return;
    if (kept) GetRuntime().DestroyImmediate(kept);
    GameObject* s = selector.Instantiate(&gameObject());
    selector_ = s;
    selectorName_ = selector.name;
    if (s) s->SetLocalPosition({});
}

// Outside construction mode the press is dropped here, so play code gets nothing from this event.
void GridCell::PointerDownHandler() {
    if (gMode_ == GameMode::Edit) GCPointerDownEvent().Invoke(this);
}

void GridCell::DragEnterHandler() {
    if (gMode_ != GameMode::Edit) return;
    Log::Debug("drag enter ", ToString());
    GCDragEnterEvent().Invoke(this);
}

// Row 3, column 5 gives "cell : [ row: 3 , col: 5]".
std::string GridCell::ToString() const {
    return "cell : [ row: " + std::to_string(RowInd) + " , col: " + std::to_string(ColumnInd) + "]";
}

}  // namespace qv
