/*
 * Finds the cells around a given cell by row and column arithmetic and sorts them by content. Both
 * constructors go through Build, which fills the six named slots from the cell's shared Rows and
 * then the lists from the slots. The GetEmpty methods read the slots and ask each cell for its
 * state at the time of the call, while the lists keep what Build saw.
 */
#include "levelplay/grid/neighbors.h"

#include "levelplay/grid/grid_cell.h"
#include "levelplay/objects/main_object.h"

namespace qv {

namespace {

GridCell* FirstEmpty(GridCell* a, GridCell* b, GridCell* c) {
    for (GridCell* g : {a, b, c}) {
        if (g && g->IsEmpty()) return g;
    }
    return nullptr;
}

std::string ListText(const NeighbourCells& cells) {
    std::string s;
    for (GridCell* c : cells) s += c->ToString();
    return s;
}

}  // namespace

NeighBors::NeighBors(GridCell* main) {
    Build(main, false, 0);
}

NeighBors::NeighBors(GridCell* main, int id) {
    Build(main, true, id);
}

// Without a cell or its Rows, all slots stay null and all lists empty. The lists are only appended
// to, so this must run once per object.
void NeighBors::Build(GridCell* main, bool withId, int id) {
    Main = main;
    if (!main || !main->Rows) return;
    const GridRows& rows = *main->Rows;
    const int r = main->RowInd;
    const int c = main->ColumnInd;
    const int rowCount = static_cast<int>(rows.size());
    const GridRow* above =
        (r > 0 && r - 1 < rowCount) ? rows[static_cast<std::size_t>(r - 1)].get() : nullptr;
    const GridRow* below = (r + 1 < rowCount) ? rows[static_cast<std::size_t>(r + 1)].get() : nullptr;
    const GridRow* same = (r >= 0 && r < rowCount) ? rows[static_cast<std::size_t>(r)].get() : nullptr;

    // At the edges c - 1 or c + 1 falls outside the row; the row then returns nullptr, which
    // leaves the slot empty, and raises its ErrFlag.
    if (same) {
        Left = (*same)[c - 1];
        Right = (*same)[c + 1];
    }
    // Odd rows sit half a cell to the right, so their upper and lower neighbours shift by one column.
    const int leftCol = main->IsEvenRow ? c - 1 : c;
    // For column 3, an even row touches columns 2 and 3 above and below, an odd row columns 3 and
    // 4.
    const int rightCol = leftCol + 1;
    if (above) {
        TopLeft = (*above)[leftCol];
        TopRight = (*above)[rightCol];
    }
    if (below) {
        BottomLeft = (*below)[leftCol];
        BottomRight = (*below)[rightCol];
    }

    for (GridCell* g : {Left, Right, TopLeft, BottomLeft, TopRight, BottomRight}) {
        if (!g) continue;
        Cells.push_back(g);
        // The main object alone decides the list: a neighbour without one goes to EmptyCells,
        // whatever else it holds.
        MainObject* m = g->Mainobject();
        if (!m) {
            EmptyCells.push_back(g);
            continue;
        }
        NotEmptyCells.push_back(g);
        if (withId && m->ID() == id) EqualIDCells.push_back(g);
    }
}

bool NeighBors::Contain(const GridCell* cell) const {
    if (!cell) return false;
    for (GridCell* g : Cells) {
        if (g == cell) return true;
    }
    return false;
}

void NeighBors::Remove(GridCell* cell) {
    if (!Contain(cell)) return;
    Cells.erase(cell);
    // The GetEmpty methods read the slots, not Cells, so a removed cell must leave its slot too or
    // it could still be offered.
    for (GridCell** slot : {&Left, &Right, &TopLeft, &BottomLeft, &TopRight, &BottomRight}) {
        if (*slot == cell) *slot = nullptr;
    }
}

GridCell* NeighBors::GetEmpty(bool left, bool bottom) const {
    if (left) return bottom ? GetEmptyLeftBottom() : GetEmptyLeftMiddle();
    return bottom ? GetEmptyRightBottom() : GetEmptyRightMiddle();
}

// The argument order is the preference. Here the lower cell wins, then the side, then the upper
// one; the middle variants try the side first and then the lower cell.
GridCell* NeighBors::GetEmptyLeftBottom() const {
    return FirstEmpty(BottomLeft, Left, TopLeft);
}
GridCell* NeighBors::GetEmptyLeftMiddle() const {
    return FirstEmpty(Left, BottomLeft, TopLeft);
}
GridCell* NeighBors::GetEmptyLefTop() const {
    return FirstEmpty(TopLeft, Left, BottomLeft);
}
GridCell* NeighBors::GetEmptyRightBottom() const {
    return FirstEmpty(BottomRight, Right, TopRight);
}
GridCell* NeighBors::GetEmptyRightMiddle() const {
    return FirstEmpty(Right, BottomRight, TopRight);
}
GridCell* NeighBors::GetEmptyRightTop() const {
    return FirstEmpty(TopRight, Right, BottomRight);
}

std::vector<PFCell*> NeighBors::GetNeighBorsPF() const {
    std::vector<PFCell*> out;
    out.reserve(Cells.size());
    for (GridCell* g : Cells) out.push_back(g->pfCell);
    return out;
}

std::string NeighBors::ToString() const {
    return "All cells : " + ListText(Cells) + " ;Empty cells: " + ListText(EmptyCells) +
           " ; Not Empty : " + ListText(NotEmptyCells);
}

}  // namespace qv
