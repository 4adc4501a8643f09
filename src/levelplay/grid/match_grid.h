#pragma once
// The hexagonal field of one level: rows of cells in offset rows (even rows full, odd rows one
// shorter and shifted right by one radius), built from the level data and the catalog. Rows 0 and 1
// are service rows above the field, row 2 is the ceiling every bubble hangs from. The grid grows
// by empty rows at the bottom as play goes on and scrolls as a whole by moving CellsParent.

#include <functional>
#include <map>
#include <vector>

#include "levelplay/board/game_enums.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/grid_rows.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class CellsGroup;
class GameObject;
class GameObjectsSet;
class LevelConstructSet;
class MatchGroup;
class Runtime;

// A ray of the booster areas: an origin and a direction (need not be unit length).
struct GridRay {
    Vector2 origin;
    Vector2 direction;
};

class MatchGrid {
public:
    static constexpr int serviceRowsCount = 2;
    // Used when the scene has no camera: the default camera's vertical half-size.
    static constexpr float kDefaultViewHalfSize = 5.0f;

    MatchGrid(LevelConstructSet* lcSet, GameObjectsSet* goSet, GameObject* cellsParent, int sortingOrder,
              GameMode gMode);
    ~MatchGrid();
    MatchGrid(const MatchGrid&) = delete;
    MatchGrid& operator=(const MatchGrid&) = delete;

    // The most recently constructed grid that still exists.
    static MatchGrid* Instance();
    // A row was appended: the row and its number.
    // The current runtime's level (LevelContext).
    static Event<GridRow*, int>& AddEmtyRowEvent();

    // Construction mode: refill the same grid for the same level data.
    void Rebuild(GameObjectsSet* goSet, int sortingOrder, GameMode gMode);
    void DestroyGrid();

    // --- index access: only the level's own rows; appended rows are reached through Rows ---
    GridCell* operator()(int row, int column);
    void Set(int row, int column, GridCell* cell);
    bool ok(int row, int column) const { return ok(row, column, vertSize, horSize); }
    static bool ok(int row, int column, int vertGridSize, int horGridSize);
    bool ErrFlag() const { return errFlag_; }

    // --- rows ---
    void AddEmptyRow();
    int GetEmptyRowsCount() const;
    int GetFirstEmptyRowNumber() const;
    GridRow* TopObjectRow() const;
    GridRow* GetBottomRow() const;
    GridRow* GetRow(int k) const;
    int RowCount() const { return static_cast<int>(Rows->size()); }

    // --- content ---
    std::vector<GridCell*> GetNotEmptyCells() const;
    int GetObjectCountWithScore() const;
    int GetObjectsCountByID(int id) const;
    std::map<int, int> GetMainObjectsDataDict() const;
    GridCell* GetRandomVisible(bool includeProtected) const;
    GridCell* GetGridCellAtPosition(Vector3 position, float precisionSqr) const;

    // --- scrolling ---
    void MoveToVisible(std::function<void()> completion);
    void MoveStep(bool up, float time, std::function<void()> completion);

    // --- area queries of the collection (levelplay/collect/match_grid_areas.cpp) ---
    MatchGroup GetIdArea(GridCell* freeGridCell, int id, bool includeProtected, bool bypassBlocking) const;
    // The same into a kept group (emptied first), allocating nothing once it has grown: aiming asks
    // for the area under the aim every frame.
    void FillIdArea(GridCell* freeGridCell, int id, bool includeProtected, bool bypassBlocking,
                    CellsGroup& out) const;
    std::vector<GridCell*> GetDetacheCells() const;
    CellsGroup GetAreaAlongRay(GridCell* hitGridCell, GridCell* freeGridCell, GridRay ray,
                               bool includeProtected, bool bypassBlocking) const;
    CellsGroup GetAreaAlongRay(GridCell* hitGridCell, GridCell* freeGridCell, GridRay ray, float rayRadius,
                               bool includeProtected, bool bypassBlocking) const;
    CellsGroup GetAroundArea(GridCell* hitGridCell, GridCell* freeGridCell, float radius,
                             bool includeProtected, bool bypassBlocking) const;

    // --- geometry ---
    // Local position of (row, column) relative to CellsParent, for the row counter yOffset = -row.
    Vector3 CellLocalPosition(int row, int column) const;
    float ViewHalfSize() const { return viewHalfSize_; }

    std::vector<Ref<GridCell>> Cells;
    GridRowsPtr Rows;
    float BubleRadius = 0.0f;
    Ref<GameObject> CellsParent;
    LevelConstructSet* LcSet = nullptr;
    GameObjectsSet* goSet = nullptr;
    int vertSize = 0;
    int horSize = 0;
    int visibleRowsCount = 11;
    float yStart = 0.0f;
    float yStep = 0.0f;
    float xStep = 0.0f;
    float cOffset = 0.0f;
    int yOffset = 0;
    GameMode gMode = GameMode::Play;
    int sortingOrder = 0;

private:
    void ComputeGeometry();
    void AppendRow();
    GridCell* CreateCell(GameObject* reuse, int row, int column, bool visible);
    void InitAllCells();
    void PlaceLevelObjects();
    float FirstCellWorldY(int row) const;

    float viewHalfSize_ = kDefaultViewHalfSize;
    mutable bool errFlag_ = false;
    Runtime* runtime_ = nullptr;  // whose service this grid is
    // The flood's rings, kept so the area queries allocate nothing.
    mutable std::vector<GridCell*> frontier_, next_;
};

}  // namespace qv
