#pragma once
// A level's board while it is being designed: the hexagonal field of the level's width below the
// ceiling, each cell empty, a colour slot or a special bubble, with its overlays. Shapes, colourings
// and special layouts (level_design.h) paint on it; the generator turns it into the level file.
//
// Rows count from the ceiling: sketch row k is grid row k + 2. Even rows hold `width` cells, odd
// rows one fewer and sit half a cell to the right, as in the game's grid.

#include <string>
#include <utility>
#include <vector>

namespace qv {

enum class SketchKind : char { Empty, Colour, Stone, Blocker, Ice, Absorber, Bomb, Skull, Rum };

struct SketchCell {
    SketchKind kind = SketchKind::Empty;
    int slot = 0;  // colour slot of a colour cell, 0 … colours − 1
    bool chains = false;
    bool star = false;
    bool stem = false;  // added to hang a loose piece from the ceiling
};

struct HexPos {
    int k = 0;
    int c = 0;
    bool operator==(const HexPos&) const = default;
};

class Sketch {
public:
    Sketch(int width, int rows);

    int Width() const { return width_; }
    int Rows() const { return rows_; }
    int RowLength(int k) const { return k % 2 == 0 ? width_ : width_ - 1; }
    bool In(int k, int c) const { return k >= 0 && k < rows_ && c >= 0 && c < RowLength(k); }
    SketchCell& At(int k, int c) { return cells_[Index(k, c)]; }
    const SketchCell& At(int k, int c) const { return cells_[Index(k, c)]; }
    SketchCell& At(HexPos p) { return At(p.k, p.c); }
    const SketchCell& At(HexPos p) const { return At(p.k, p.c); }
    bool Filled(int k, int c) const { return In(k, c) && At(k, c).kind != SketchKind::Empty; }
    bool IsColour(int k, int c) const { return In(k, c) && At(k, c).kind == SketchKind::Colour; }

    // Centres in cell widths: x from the first centre of an even row, y down from the ceiling.
    static float X(int k, int c) { return static_cast<float>(c) + (k % 2 != 0 ? 0.5f : 0.0f); }
    static float Y(int k) { return static_cast<float>(k) * 0.8660254f; }
    float CentreX() const { return static_cast<float>(width_ - 1) / 2.0f; }
    float Bottom() const { return Y(rows_ - 1); }

    // The cell across the vertical middle line.
    HexPos Mirror(HexPos p) const { return {p.k, RowLength(p.k) - 1 - p.c}; }
    // Neighbours inside the field: left, right, up-left, up-right, down-left, down-right.
    std::vector<HexPos> Around(HexPos p) const;
    HexPos UpLeft(HexPos p) const { return {p.k - 1, p.k % 2 == 0 ? p.c - 1 : p.c}; }
    HexPos UpRight(HexPos p) const { return {p.k - 1, p.k % 2 == 0 ? p.c : p.c + 1}; }
    std::vector<HexPos> Filled() const;
    int Count(SketchKind kind) const;

    // Whether each filled cell hangs from the ceiling row through filled cells.
    std::vector<char> Held() const;
    // Joins every loose piece to what hangs by threads straight up from its top cells: one for a
    // small piece, two or three spread across a large one, so no single cut drops a whole figure.
    // The threads take the slots stemSlot, stemSlot + 1, … (modulo `colours`). Returns the number
    // of threads made.
    int HangLoosePieces(int stemSlot, int colours);
    // Empties every cell that does not hang.
    void DropLoose();
    // The filled cells as rows of text (for tests and for reading a design).
    std::vector<std::string> Text() const;

private:
    std::size_t Index(int k, int c) const { return static_cast<std::size_t>(k * width_ + c); }
    int width_;
    int rows_;
    std::vector<SketchCell> cells_;
};

}  // namespace qv
