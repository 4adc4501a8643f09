#pragma once
// An ordered set of distinct cells: the result of every area query and the unit of collection.
// Insertion order is collection order. Adding none or a cell already present is ignored.

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qv {

class GridCell;

class CellsGroup {
public:
    CellsGroup() = default;
    explicit CellsGroup(const std::vector<GridCell*>& list) { AddRange(list); }
    CellsGroup(const CellsGroup&) = default;
    CellsGroup(CellsGroup&&) noexcept = default;
    CellsGroup& operator=(const CellsGroup&) = default;
    CellsGroup& operator=(CellsGroup&&) noexcept = default;
    virtual ~CellsGroup() = default;

    void Add(GridCell* cell);
    void AddRange(const std::vector<GridCell*>& list);
    void Remove(GridCell* cell);
    void Remove(const std::vector<GridCell*>& list);
    bool Contain(const GridCell* cell) const;
    bool ContainAny(std::span<GridCell* const> list) const;
    bool ContainAny(const std::vector<GridCell*>& list) const {
        return ContainAny(std::span<GridCell* const>(list));
    }
    int Length() const { return static_cast<int>(cells.size()); }
    // Empties the group, keeping its memory for the next query that fills it.
    void Clear();

    // A sequenced collection takes at most this many steps.
    static constexpr std::size_t kMaxCollectWaves = 6;

    // Collects the area: one cell after another when sequenced (each starts when the previous
    // bubble reaches its score step; beyond kMaxCollectWaves cells, consecutive cells go together
    // in that many waves), else all at once; completion when every cell is done.
    void ShootCollect(int privateScore, bool sequenced, std::function<void()> completion);
    // Drops the cells' bubbles; completion once every one has fallen out of the view.
    void FallDownCollect(int privateScore, std::function<void()> completion);
    void ShowTargetSelector(bool select);

    std::string ToString() const;

    std::vector<GridCell*> cells;
    GridCell* lastAddedCell = nullptr;

private:
    // The cells by address, for membership: a group is refilled while aiming every frame, and a
    // sorted list keeps its memory where a hash set would allocate a node per cell.
    std::vector<const GridCell*> members_;
};

// A group made by the match query.
class MatchGroup : public CellsGroup {
public:
    using CellsGroup::CellsGroup;

    void Merge(const CellsGroup& other);
    bool IsEqual(const CellsGroup& other) const;
};

}  // namespace qv
