#pragma once
// One path-finding node per grid cell: whether the creature may stand there, the node the flood
// came from, and the cell's neighbours as they were when the map was built.

#include <memory>
#include <string>
#include <vector>

#include "levelplay/grid/neighbors.h"
#include "platform/object_ref.h"

namespace qv {

class GridCell;

class PFCell {
public:
    explicit PFCell(GridCell* cell);

    // Fills Neighbors and the neighbour nodes; every neighbour cell must already have its node.
    void CreateNeighBors();
    // Frees the neighbour lists before the nodes they point at go away.
    void ForgetNeighBors();

    std::vector<PFCell*> GetAvailableNeighBorns() const;
    bool IsNeighBorn(const PFCell* a) const;
    // May the creature, two cells wide, step from a onto this node: it needs a free cell next to
    // both, unless this node stands in the open (six free neighbours).
    bool IsPassabilityFrom(const PFCell* a) const;
    bool HaveMather() const { return mather != nullptr; }
    std::string ToString() const;

    // Neighbour nodes in the NeighBors order Left, Right, TopLeft, BottomLeft, TopRight, BottomRight.
    const std::vector<PFCell*>& NeighborNodes() const { return neighborNodes_; }

    bool available = false;
    PFCell* mather = nullptr;
    int row = 0;
    int col = 0;
    std::unique_ptr<NeighBors> Neighbors;
    Ref<GridCell> gCell;

private:
    std::vector<PFCell*> neighborNodes_;
};

}  // namespace qv
