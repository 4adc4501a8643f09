#pragma once
// A bubble that takes the colour of a group matched next to it: it leaves silently, and 0.2 s
// after the match notice its cell holds a fresh bubble of the matched id.

#include "platform/component.h"
#include "platform/event.h"

namespace qv {

class CellsGroup;
class GridCell;

class AbsorbsBehavior final : public Component {
public:
    static constexpr float kReplaceDelay = 0.2f;

    void CollectMatchEventHandler(int id, const CellsGroup& cellsGroup);
    // The cell holding this bubble, or nullptr when it is not inside one.
    GridCell* Cell() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscription matchSubscription_;
};

}  // namespace qv
