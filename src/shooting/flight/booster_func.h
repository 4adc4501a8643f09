#pragma once
// The behaviour a booster or character ball carries instead of a colour. While the ball waits in
// the launcher it decides the shoot area at every aiming frame; when it lands it decides what
// happens to the grid. The concrete boosters derive from it and override GetArea and ApplyBooster.

#include <functional>
#include <string>

#include "levelplay/collect/cells_group.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class CircleCollider2D;
class GridCell;
class MatchGrid;
class SpriteRenderer;

class BoosterFunc : public Component {
public:
    // How long a landed ball stays before it goes (its area is collected meanwhile).
    static constexpr float kLandedBallLifetime = 0.05f;

    std::string name;

    // The base area is empty.
    virtual CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell);
    virtual void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group);
    virtual void Apply(GridCell* gCell, std::function<void()> completeCallBack);
    virtual bool ActivateApply() { return false; }
    virtual bool CanApply(GridCell* gCell);
    // Shooting this ball uses up the ordinary bubble it stands in for, instead of handing it back.
    virtual bool SpendsHiddenBubble() const { return false; }
    // The area is a same-colour group, which bursts only from two bubbles on, as a bubble's does;
    // any other area is collected whatever its size.
    virtual bool MatchesLikeABubble() const { return false; }

    // The ball's own picture and circle, looked up on first use.
    SpriteRenderer* SRenderer() const;
    CircleCollider2D* CircleCollider() const;

    // The grid the behaviours of the current runtime query; unset: the board's current grid, else
    // the newest grid.
    static MatchGrid*& gridOverride();
    static MatchGrid* CurrentGrid();

protected:
    // radius (in ball radii) as a world distance: collider radius x world scale along x x radius.
    float WorldRadius(int radius) const;
    // Removes the ball after the landed lifetime.
    void DestroyBallSoon();

private:
    mutable Ref<SpriteRenderer> sRenderer_;
    mutable Ref<CircleCollider2D> circleCollider_;
    mutable bool looked_ = false;
};

}  // namespace qv
