#pragma once
// One cell of the hexagonal grid: a component on the cell object, which carries a sprite (shown
// only in construction mode) and a collision circle (kept in play only by the ceiling row, so that
// shots can stick to it). The cell holds at most one bubble and, over it, at most one overlay.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/board/game_enums.h"
#include "levelplay/grid/grid_rows.h"
#include "levelplay/grid/neighbors.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/object_ref.h"

namespace qv {

class CircleCollider2D;
class GameObjectsSet;
class GridObject;
class GridObjectKind;
class MainObject;
class OverlayObject;
class PFCell;
class SpriteRenderer;
struct GridObjectState;
struct Template;

class GridCell final : public Component {
public:
    // Construction-mode notifications of the current runtime's level, consumed by the level
    // construction tool.
    static Event<GridCell*>& GCPointerDownEvent();
    static Event<GridCell*>& GCDragEnterEvent();

    void Init(int cellRow, int cellColumn, GridRowsPtr rows, GameMode gMode);
    // The catalog objects are created from (set by the grid when it makes the cell).
    void SetCatalog(const GameObjectsSet* goSet) { catalog_ = goSet; }
    const GameObjectsSet* Catalog() const { return catalog_; }

    // --- content ---
    MainObject* Mainobject() const { return mainObject_.Get(); }
    OverlayObject* Overlay() const { return overlay_.Get(); }
    bool IsEmpty() const { return !mainObject_; }
    bool IsMatchable() const;
    bool Protected() const;
    bool IsTopObjectGridcell() const { return GRow && GRow->isTopObjectRow; }
    bool IsVisible() const;
    // No cell kind is disabled or blocked; booster areas still ask.
    bool IsDisabled() const { return false; }
    bool Blocked() const { return false; }

    // --- objects ---
    GridObject* SetObject(int id);
    GridObject* SetObject(int id, int hits);
    GridObject* SetObject(const GridObjectKind* kind, int hits = 0);
    std::vector<GridObject*> GetGridObjects() const;
    std::vector<GridObjectState> GetGridObjectsStates() const;
    void DestroyGridObjects();
    // The first neighbour whose bubble blocks any match, when this cell is empty.
    GridCell* MatchBlocked();

    void ShowTargetSelector(bool show);
    void ShowTargetSelector(bool show, const Template& selector);
    bool TargetSelectorShown() const { return selector_ && selector_->ActiveSelf(); }

    // --- the shooting side: the cell's reaction to being hit (grid_cell_hit.cpp) ---
    void ShootHit(std::function<void()> completeCallBack);

    // --- collection steps (levelplay/collect/cell_collect.cpp) ---
    void CollectShootAreaObject(std::function<void()> completion, bool showPrivateScore, bool addPrivateScore,
                                bool decProtection, int privateScore);
    void CollectFalledDown(std::function<void()> completion, bool showPrivateScore, bool addPrivateScore,
                           int privateScore);

    // --- links kept by the objects themselves when they enter and leave the cell ---
    void LinkMainObject(MainObject* m);
    void LinkOverlay(OverlayObject* o);
    // Takes the object out of the cell (it stays in the scene, at the root) so the cell is empty
    // at once while the object's own animation plays on.
    MainObject* DetachMainObject();
    OverlayObject* DetachOverlay();

    // --- touch handlers (the touch pad routes pointer events here) ---
    void PointerDownHandler();
    void BeginDragHandler() {}
    void DragEnterHandler();
    void DragExitHandler() {}
    void DropHandler() {}
    void PointerUpHandler() {}
    void DragHandler() {}

    CircleCollider2D* CollisionCircle() const { return circleCollider_.Get(); }
    SpriteRenderer* SRenderer() const { return sRenderer_.Get(); }
    GameMode Mode() const { return gMode_; }
    // Radius of the cell's collision circle as the grid made it (the bubble size).
    float Radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

    std::string ToString() const;

    int RowInd = 0;
    int ColumnInd = 0;
    bool IsEvenRow = true;
    GridRow* GRow = nullptr;
    GridRowsPtr Rows;
    std::unique_ptr<NeighBors> Neighbors;
    PFCell* pfCell = nullptr;

protected:
    void OnDestroy() override;

private:
    const GameObjectsSet* catalog_ = nullptr;
    GameMode gMode_ = GameMode::Play;
    float radius_ = 0.0f;
    Ref<MainObject> mainObject_;
    Ref<OverlayObject> overlay_;
    Ref<SpriteRenderer> sRenderer_;
    Ref<CircleCollider2D> circleCollider_;
    Ref<GameObject> selector_;
    std::string selectorName_;  // the template the kept marker was made from
    Subscription addRowSubscription_;
    bool addedRowHandler_ = false;
};

}  // namespace qv
