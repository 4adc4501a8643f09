#pragma once
// An overlay drawn over the bubble of its cell. A protector overlay shields its cell: the match
// flood passes it by, area collection leaves it, and a hit only breaks the protector.

#include <string>
#include <vector>

#include "levelplay/objects/grid_object.h"
#include "platform/event.h"

namespace qv {

class OverlayObject final : public GridObject {
public:
    // Only on a cell that holds a bubble; an existing overlay of the cell is replaced.
    static OverlayObject* Create(const OverlayObjectKind& kind, GridCell* cell, int hitsCount,
                                 TargetCollectHandler targetCollect = nullptr);

    bool isProtector = false;
    std::vector<std::string> protectionStateImages;
    // Raised when a protector breaks.
    Event<> HitEvent;

    bool IsProtector() const { return isProtector; }
    GridCell* ParentCell() const override;

    std::string ToString() const override;
    void ShootAreaCollect(Completion completion, bool showPrivateScore, bool addPrivateScore,
                          bool decProtection, int privateScore) override;
    void ShootHit(Completion completion) override;
    void SetToFront(bool set) override;
    const std::vector<std::string>* GetProtectionStateImages() const override {
        return &protectionStateImages;
    }
    // Breaks a protector (raising HitEvent); an overlay that protects nothing is left as it is.
    void LoseProtection();

private:
    friend class GridCell;
    void SetCell(GridCell* cell);

    Ref<GridCell> cell_;
};

}  // namespace qv
