#pragma once
// The part every ball in the launcher carries until it reaches the grid: an ordinary coloured
// bubble, a booster ball or a character ball. It owns the ball's picture, trigger circle, tap and
// highlight switches, and decides which cells a shot would collect and what the landing does.

#include <functional>
#include <optional>

#include "levelplay/collect/cells_group.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "toolkit/touch/touch_pad_message_target.h"

namespace qv {

class BoosterFunc;
class CircleCollider2D;
class GridCell;
class GridObject;
class MatchGrid;
class SpriteRenderer;

class ShootBubble final : public TouchPadMessageTarget {
public:
    // A bursting ball stays where it arrived this long before it goes.
    static constexpr float kBurstDestroyDelay = 0.2f;

    // --- settings of the ball template ---
    bool showHitTargetSelector = true;
    bool showFreeTargetSelector = true;
    bool showShootAreaSelector = true;
    bool debug = false;

    // Raised with the ball when it is touched.
    Event<ShootBubble*> SBPointerDownEvent;

    // Prepares a freshly created launcher ball: renderer, trigger circle (added when missing),
    // tap action and a render order raised by sortingOrder.
    void SetData(int sortingOrder, bool enableCollider, std::function<void()> onClick);
    void ActivateCollider(bool activate);

    // The cells a shot landing in freeGCell would collect; none for a ball with neither a
    // booster behaviour nor a colour. isMatchIdArea: a same-colour group of at least two.
    std::optional<CellsGroup> GetShootArea(GridCell* hitGCell, GridCell* freeGCell, const MatchGrid& grid,
                                           bool& isMatchIdArea);
    // The same into a kept group (aiming asks every frame); false where GetShootArea gives none.
    bool FillShootArea(GridCell* hitGCell, GridCell* freeGCell, const MatchGrid& grid, bool& isMatchIdArea,
                       CellsGroup& out);
    // The landing: a snap into the free cell, a burst, or the booster's own effect; then the hit.
    void ApplyShootBubbleToGrid(GridCell* hitGridCell, GridCell* freeGridCell,
                                const CellsGroup* shootGridCellsArea);
    void ApplyToTarget(GridCell* hitGCell, GridCell* freeGCell, const CellsGroup* group);

    void SetSortingOrder(int sortingOrder);
    // The own renderer first, then every other renderer on the ball and below it.
    void SetSortingOrderHier(int sortingOrder, bool relative);

    GridObject* GObject() const;
    BoosterFunc* Booster() const;
    // The colour id, 0 for a ball without one.
    int ID() const;
    bool ShowHitTargetSelector() const { return showHitTargetSelector; }
    bool ShowFreeTargetSelector() const { return showFreeTargetSelector; }
    bool ShowShootAreaSelector() const { return showShootAreaSelector; }

    SpritePtr sprite;
    CircleCollider2D* CircleCollider() const { return circleCollider_.Get(); }
    SpriteRenderer* SRenderer() const { return sRenderer_.Get(); }

private:
    void PointerDownHandler();

    Ref<CircleCollider2D> circleCollider_;
    Ref<SpriteRenderer> sRenderer_;
    mutable Ref<GridObject> gridObject_;
    mutable Ref<BoosterFunc> booster_;
    mutable bool gridObjectLooked_ = false;
    mutable bool boosterLooked_ = false;
    EventToken clickToken_ = 0;
};

}  // namespace qv
