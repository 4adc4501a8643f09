#pragma once
// At most six cells, kept in place: a cell's neighbours are asked for many times a frame while
// aiming, and a list of its own on the heap for each would cost an allocation every time.

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace qv {

class GridCell;

class NeighbourCells {
public:
    using value_type = GridCell*;
    using iterator = GridCell**;
    using const_iterator = GridCell* const*;
    static constexpr std::size_t kCapacity = 6;

    void push_back(GridCell* cell) {
        if (size_ < kCapacity) cells_[size_++] = cell;
    }
    void clear() { size_ = 0; }
    // Removes every occurrence, keeping the order of the rest.
    void erase(const GridCell* cell) {
        size_ = static_cast<std::size_t>(std::remove(begin(), end(), cell) - begin());
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    GridCell* operator[](std::size_t i) const { return cells_[i]; }
    GridCell* front() const { return cells_[0]; }
    GridCell* back() const { return cells_[size_ - 1]; }
    // data() and size() make it a contiguous range for std::span in every C++ library.
    GridCell** data() { return cells_.data(); }
    GridCell* const* data() const { return cells_.data(); }
    iterator begin() { return cells_.data(); }
    iterator end() { return cells_.data() + size_; }
    const_iterator begin() const { return cells_.data(); }
    const_iterator end() const { return cells_.data() + size_; }

    bool operator==(const NeighbourCells& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }
    bool operator==(const std::vector<GridCell*>& o) const {
        return std::equal(begin(), end(), o.begin(), o.end());
    }

private:
    std::array<GridCell*, kCapacity> cells_{};
    std::size_t size_ = 0;
};

}  // namespace qv
