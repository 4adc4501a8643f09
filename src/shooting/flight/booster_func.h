#pragma once
// The behaviour a booster or character ball carries instead of a colour. While the ball waits in
// the launcher it decides the shoot area at every aiming frame; when it lands it decides what
// happens to the grid. The concrete boosters derive from it and override GetArea and ApplyBooster.

#include <functional>
#include <string>

#include "levelplay/collect/cells_group.h"
#include "platform/component.h"

namespace qv {

class GridCell;

class BoosterFunc : public Component {
public:
    std::string name;

    // The base area is empty.
    virtual CellsGroup GetArea(GridCell* hitGridCell, GridCell* freeGridCell);
    virtual void ApplyBooster(GridCell* hitGridCell, GridCell* freeGridCell, const CellsGroup* group);
    virtual void Apply(GridCell* gCell, std::function<void()> completeCallBack);
    virtual bool ActivateApply() { return false; }
    virtual bool CanApply(GridCell* gCell);
};

}  // namespace qv
