#pragma once
// Breadth-first flood over the free cells of a map, with the two-cells-wide passability rule, and
// the choice of the goal: the shortest path into the topmost reachable row, the leftmost goal
// winning among equally short paths.

#include <string>
#include <vector>

namespace qv {

class Map;
class PFCell;

class PathFinder {
public:
    // The path to the highest reachable free cell from A (A excluded unless it is the goal).
    void CreatePathToTop(Map* WorkMap, PFCell* A);
    // Marks every node reachable from A with the node it was reached from.
    void CreateGlobWayMap(Map* WorkMap, PFCell* A);

    // The last path found, from the first step to the goal; nullptr when none was found.
    const std::vector<PFCell*>* FullPath() const { return hasPath_ ? &fullPath : nullptr; }
    // Its node count; the largest int when there is none.
    int PathLenght() const;
    std::string DebugPath() const;

    // Kept for the scene's settings; the width rule lives in the passability test.
    int pathWidth = 2;

private:
    static std::vector<PFCell*> PathTo(PFCell* T, PFCell* A);

    std::vector<PFCell*> fullPath;
    bool hasPath_ = false;
};

}  // namespace qv
