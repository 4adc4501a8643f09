/*
 * Builds and grows a level's field of offset rows. The constructor and Rebuild follow the same
 * order: geometry from the camera and the catalog's bubble radius, then rows of cells, then the
 * level's objects, because positions need the radius and width, and objects need existing cells.
 * Cells lists the cells in creation order, while Rows, shared with the cells, gives them by row
 * and column. Later AddEmptyRow lengthens the field at the bottom, guided by counts of empty rows.
 * A bad index raises errFlag_ instead of throwing.
 */
#include "levelplay/grid/match_grid.h"

#include "levelplay/board/level_context.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/data/level_construct_set.h"
#include "levelplay/grid/grid_cell_factory.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"

namespace qv {

namespace {
// Exactly the float the layout has always used for sqrt(3) / 2.
constexpr float kRowHeightFactor = 0.8660254f;
}  // namespace

Event<GridRow*, int>& MatchGrid::AddEmtyRowEvent() {
    return LevelContext::Current().addEmptyRowEvent;
}

MatchGrid* MatchGrid::Instance() {
    return CurrentService<MatchGrid>();
}

MatchGrid::MatchGrid(LevelConstructSet* lcSet, GameObjectsSet* goSet_, GameObject* cellsParent,
                     int sortingOrder_, GameMode gMode_)
    : Rows(std::make_shared<GridRows>()),
      CellsParent(cellsParent),
      LcSet(lcSet),
      goSet(goSet_),
      gMode(gMode_),
      sortingOrder(sortingOrder_) {
    visibleRowsCount = 11;
    Log::Debug("new grid ");
    vertSize = lcSet ? lcSet->VertSize() : 1;
    horSize = lcSet ? lcSet->HorSize() : 1;
    Cells.reserve(static_cast<std::size_t>(vertSize * horSize));
    Rows->reserve(static_cast<std::size_t>(vertSize));
    ComputeGeometry();
    for (int k = 0; k < vertSize; ++k) AppendRow();
    // AppendRow has initialised each row while the later ones did not exist yet; this pass repeats
    // it with the full set of rows in place.
    InitAllCells();
    PlaceLevelObjects();
    Log::Debug("create cells: ", Cells.size());
    // The newest grid is the one its runtime finds.
    runtime_ = cellsParent ? &cellsParent->GetRuntime() : Runtime::CurrentOrNull();
    // Registered last, so Instance() cannot yet return this grid to handlers of the row events
    // raised during construction.
    if (runtime_) runtime_->Set(this);
}

// Gives up only the service entry. Cells holds weak references, so removing the cell objects from
// the scene is left to DestroyGrid.
MatchGrid::~MatchGrid() {
    if (runtime_) runtime_->Services().Release(this);
}

// Needs goSet and horSize to be set already. With a half view of 5, radius 0.5 and 11 columns,
// yStart is 4.5, xStep 1, yStep about 0.866 and cOffset 0.5 * (1 - 11) = -5, so a full row runs
// from x = -5 to 5. Resetting yOffset puts the next created row at the top.
void MatchGrid::ComputeGeometry() {
    Camera* cam = Camera::Main();
    viewHalfSize_ = cam ? cam->orthographicSize : kDefaultViewHalfSize;
    BubleRadius = GridCellFactory::TemplateRadius(goSet);
    const float r = BubleRadius;
    yStart = viewHalfSize_ - r;
    yStep = 2.0f * r * kRowHeightFactor;
    xStep = 2.0f * r;
    // A full row is centred on x = 0.
    cOffset = r * (1.0f - static_cast<float>(horSize));
    yOffset = 0;
}

Vector3 MatchGrid::CellLocalPosition(int row, int column) const {
    const float x = cOffset + ((row % 2 != 0) ? BubleRadius : 0.0f) + xStep * static_cast<float>(column);
    const float y = yStart + yStep * static_cast<float>(-row);
    return {x, y, 0.0f};
}

GridCell* MatchGrid::CreateCell(GameObject* reuse, int row, int column, bool visible) {
    GridCell* cell = GridCellFactory::Create(reuse, goSet, CellsParent.Get(), BubleRadius);
    GameObject& g = cell->gameObject();
    Vector3 p = CellLocalPosition(row, column);
    // The height comes from the running counter, not from row, so yOffset must stay fixed within a
    // row and drop by one after it.
    p.y = yStart + yStep * static_cast<float>(yOffset);
    g.SetLocalPosition(p);
    g.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Rows beyond the level's own are working space: never drawn, in any mode.
    if (auto* sr = g.GetComponent<SpriteRenderer>()) sr->SetEnabled(visible);
    return cell;
}

void MatchGrid::AppendRow() {
    const int k = RowCount();
    auto row = std::make_unique<GridRow>(horSize - (k % 2));
    for (int c = 0; c < row->Length(); ++c) {
        GridCell* cell = CreateCell(nullptr, k, c, k < vertSize);
        Cells.emplace_back(cell);
        row->Set(c, cell);
    }
    row->IsSeviceRow = (k < serviceRowsCount);
    row->isTopObjectRow = (k == serviceRowsCount);
    GridRow* added = row.get();
    Rows->push_back(std::move(row));
    // Init receives Rows, so the row has to be in it by now; added is used because row gave up its
    // pointer in the move.
    for (int c = 0; c < added->Length(); ++c) {
        if (GridCell* cell = (*added)[c]) cell->Init(k, c, Rows, gMode);
    }
    yOffset -= 1;
    AddEmtyRowEvent().Invoke(added, k);
}

void MatchGrid::InitAllCells() {
    for (int k = 0; k < RowCount(); ++k) {
        const GridRow& row = *(*Rows)[static_cast<std::size_t>(k)];
        for (int c = 0; c < row.Length(); ++c) {
            if (GridCell* cell = row[c]) cell->Init(k, c, Rows, gMode);
        }
    }
}

void MatchGrid::PlaceLevelObjects() {
    if (!LcSet) return;
    for (const GCellObects& rec : LcSet->cells) {
        if (!ok(rec.row, rec.column)) continue;
        GridCell* cell = (*this)(rec.row, rec.column);
        if (!cell) continue;
        for (const GridObjectState& s : rec.gridObjects) cell->SetObject(s.id, s.hits);
    }
}

// Refills the grid with the old cell objects in creation order, raising no row event. Going from
// 12 to 10 rows at 11 columns, 105 of the 126 old cells are reused and 21 destroyed; a larger
// field creates what is lacking.
void MatchGrid::Rebuild(GameObjectsSet* goSet_, int sortingOrder_, GameMode gMode_) {
    Log::Debug("rebuild grid");
    goSet = goSet_;
    sortingOrder = sortingOrder_;
    gMode = gMode_;
    if (LcSet) {
        vertSize = LcSet->VertSize();
        horSize = LcSet->HorSize();
    }
    std::vector<GameObject*> old;
    for (auto& ref : Cells) {
        if (GridCell* c = ref.Get()) {
            c->DestroyGridObjects();
            old.push_back(&c->gameObject());
        }
    }
    Cells.clear();
    Rows = std::make_shared<GridRows>();
    ComputeGeometry();
    std::size_t next = 0;
    for (int k = 0; k < vertSize; ++k) {
        auto row = std::make_unique<GridRow>(horSize - (k % 2));
        for (int c = 0; c < row->Length(); ++c) {
            GameObject* reuse = next < old.size() ? old[next++] : nullptr;
            GridCell* cell = CreateCell(reuse, k, c, true);
            Cells.emplace_back(cell);
            row->Set(c, cell);
        }
        row->IsSeviceRow = (k < serviceRowsCount);
        row->isTopObjectRow = (k == serviceRowsCount);
        Rows->push_back(std::move(row));
        yOffset -= 1;
    }
    Runtime& rt = Runtime::Current();
    for (; next < old.size(); ++next) rt.DestroyImmediate(old[next]);
    // The loop above does not call Init, so the cells get the new Rows here, before any object is
    // placed.
    InitAllCells();
    PlaceLevelObjects();
    Log::Debug("rebuild cells: ", Cells.size());
}

// Rows is emptied in place, so whoever shares the pointer sees no rows. vertSize keeps its value,
// so index access has to check RowCount() as well.
void MatchGrid::DestroyGrid() {
    Runtime* rt = Runtime::CurrentOrNull();
    for (auto& ref : Cells) {
        if (GridCell* c = ref.Get(); c && rt) rt->DestroyImmediate(&c->gameObject());
    }
    Cells.clear();
    Rows->clear();
}

bool MatchGrid::ok(int row, int column, int vertGridSize, int horGridSize) {
    return row >= 0 && row < vertGridSize && column >= 0 && column < horGridSize - (row % 2);
}

GridCell* MatchGrid::operator()(int row, int column) {
    if (!ok(row, column) || row >= RowCount()) {
        errFlag_ = true;
        return nullptr;
    }
    errFlag_ = false;
    return (*(*Rows)[static_cast<std::size_t>(row)])[column];
}

void MatchGrid::Set(int row, int column, GridCell* cell) {
    if (!ok(row, column) || row >= RowCount()) {
        errFlag_ = true;
        return;
    }
    errFlag_ = false;
    (*Rows)[static_cast<std::size_t>(row)]->Set(column, cell);
}

// Brings the empty rows at the bottom up to two once the service rows exist. The count is taken
// again after the first append, so both 0 and 1 become 2.
void MatchGrid::AddEmptyRow() {
    if (GetEmptyRowsCount() <= 0) AppendRow();
    if (GetEmptyRowsCount() <= 1) AppendRow();
}

// Counts from the last row upwards and stops at the first occupied one, so gaps higher up are
// ignored. With 10 rows and the lowest bubble in row 7, the result is 2.
int MatchGrid::GetEmptyRowsCount() const {
    int count = 0;
    for (int k = RowCount() - 1; k >= serviceRowsCount; --k) {
        if (!(*Rows)[static_cast<std::size_t>(k)]->RowIsEmpty()) break;
        ++count;
    }
    return count;
}

// Searches from the ceiling row down, so an empty row between occupied ones is found before those
// at the bottom.
int MatchGrid::GetFirstEmptyRowNumber() const {
    for (int k = serviceRowsCount; k < RowCount(); ++k) {
        if ((*Rows)[static_cast<std::size_t>(k)]->RowIsEmpty()) return k;
    }
    return -1;
}

GridRow* MatchGrid::TopObjectRow() const {
    return RowCount() >= 4 ? GetRow(serviceRowsCount) : nullptr;
}

GridRow* MatchGrid::GetBottomRow() const {
    return RowCount() > 0 ? Rows->back().get() : nullptr;
}

GridRow* MatchGrid::GetRow(int k) const {
    if (k < 0 || k >= RowCount()) {
        errFlag_ = true;
        return nullptr;
    }
    return (*Rows)[static_cast<std::size_t>(k)].get();
}

float MatchGrid::FirstCellWorldY(int row) const {
    GridRow* r = GetRow(row);
    GridCell* c = r ? (*r)[0] : nullptr;
    return c ? c->gameObject().Position().y : 0.0f;
}

}  // namespace qv
