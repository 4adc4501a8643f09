#pragma once
// The row containers of the grid, three layers deep: an index-checked array, a row that can tell
// empty cells from occupied ones, and a grid row with its place flags. Out-of-range access never
// throws: it reads as none and raises the container's ErrFlag until the next valid access.

#include <memory>
#include <vector>

#include "platform/object_ref.h"

namespace qv {

template <class T>
class GenInd {
public:
    explicit GenInd(int length) : cells(static_cast<std::size_t>(length > 0 ? length : 0)) {}
    virtual ~GenInd() = default;

    int Length() const { return static_cast<int>(cells.size()); }
    bool ErrFlag() const { return errFlag_; }

    // The element, or nullptr when the index is outside the row or the element was destroyed.
    T* operator[](int index) const {
        if (index < 0 || index >= Length()) {
            errFlag_ = true;
            return nullptr;
        }
        errFlag_ = false;
        return cells[static_cast<std::size_t>(index)].Get();
    }
    void Set(int index, T* value) {
        if (index < 0 || index >= Length()) {
            errFlag_ = true;
            return;
        }
        errFlag_ = false;
        cells[static_cast<std::size_t>(index)] = Ref<T>(value);
    }

    // Weak references, so a row never hands out a cell that was destroyed with its scene.
    std::vector<Ref<T>> cells;

private:
    mutable bool errFlag_ = false;
};

template <class T>
class GridCellArray : public GenInd<T> {
public:
    using GenInd<T>::GenInd;

    std::vector<T*> GetNotEmptyCells() const { return Select(false); }
    std::vector<T*> GetEmptyCells() const { return Select(true); }

private:
    std::vector<T*> Select(bool empty) const {
        std::vector<T*> out;
        for (const auto& r : this->cells) {
            T* c = r.Get();
            if (c && c->IsEmpty() == empty) out.push_back(c);
        }
        return out;
    }
};

template <class T>
class Row : public GridCellArray<T> {
public:
    using GridCellArray<T>::GridCellArray;

    bool isTopObjectRow = false;
    bool IsSeviceRow = false;

    bool RowIsEmpty() const {
        for (const auto& r : this->cells) {
            T* c = r.Get();
            if (c && !c->IsEmpty()) return false;
        }
        return true;
    }
};

class GridCell;
using GridRow = Row<GridCell>;
// Shared by the grid and every cell, so rows appended later are seen by all cells at once.
using GridRows = std::vector<std::unique_ptr<GridRow>>;
using GridRowsPtr = std::shared_ptr<GridRows>;

}  // namespace qv
