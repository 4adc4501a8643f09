/*
 * Builds and repairs the hexagonal board that a level is drawn on. The central question is which
 * filled cells hang from row 0: Held answers it with a flood fill, and both HangLoosePieces and
 * DropLoose act on that answer. The first paints stem cells upward until loose pieces connect,
 * while the second erases whatever is loose. Each flood result is a snapshot, so it does not
 * follow later painting and has to be taken again after the board changes.
 */
#include "tools/level_sketch.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace qv {

// At least two columns, so that odd rows, one cell shorter, still have a cell and every cell below
// the ceiling has a neighbour above it. Storage keeps width_ slots per row, leaving the last slot
// of odd rows unused.
Sketch::Sketch(int width, int rows)
    : width_(std::max(2, width)),
      rows_(std::max(1, rows)),
      cells_(static_cast<std::size_t>(width_ * rows_)) {}

std::vector<HexPos> Sketch::Around(HexPos p) const {
    // Left column of the pair touched in the rows above and below: {2, 3} touches columns 2 and 3
    // there, {1, 3} touches 3 and 4.
    const int lo = p.k % 2 == 0 ? p.c - 1 : p.c;
    const HexPos all[] = {{p.k, p.c - 1},    {p.k, p.c + 1}, {p.k - 1, lo},
                          {p.k - 1, lo + 1}, {p.k + 1, lo},  {p.k + 1, lo + 1}};
    std::vector<HexPos> out;
    for (const HexPos& q : all)
        if (In(q.k, q.c)) out.push_back(q);
    return out;
}

// Lists cells row by row from the ceiling, left to right; HangLoosePieces relies on this order to
// stop its search early.
std::vector<HexPos> Sketch::Filled() const {
    std::vector<HexPos> out;
    for (int k = 0; k < rows_; ++k)
        for (int c = 0; c < RowLength(k); ++c)
            if (Filled(k, c)) out.push_back({k, c});
    return out;
}

int Sketch::Count(SketchKind kind) const {
    int n = 0;
    // Walks filled cells only, so asking for Empty gives 0.
    for (const HexPos& p : Filled()) n += At(p).kind == kind;
    return n;
}

std::vector<char> Sketch::Held() const {
    std::vector<char> held(cells_.size(), 0);
    std::deque<HexPos> q;
    for (int c = 0; c < RowLength(0); ++c) {
        if (!Filled(0, c)) continue;
        held[Index(0, c)] = 1;
        q.push_back({0, c});
    }
    while (!q.empty()) {
        HexPos p = q.front();
        q.pop_front();
        for (const HexPos& n : Around(p)) {
            if (!Filled(n.k, n.c) || held[Index(n.k, n.c)]) continue;
            // Marked when queued, not when taken out, so no cell enters the queue twice.
            held[Index(n.k, n.c)] = 1;
            q.push_back(n);
        }
    }
    return held;
}

int Sketch::HangLoosePieces(int stemSlot, int colours) {
    colours = std::max(1, colours);
    int threads = 0;
    // One thread from `start` straight up, zig-zagging about its column, until it meets what hangs.
    auto thread = [&](HexPos start, int slot, const std::vector<char>& held) {
        HexPos p = start;
        while (p.k > 0) {
            HexPos a = UpLeft(p), b = UpRight(p);
            // Takes the upper neighbour nearer the start's x, left on a tie. From {4, 3} (x = 3)
            // it goes to {3, 2} (x = 2.5), then to {2, 3} (x = 3).
            const bool useA =
                In(a.k, a.c) && (!In(b.k, b.c) || std::fabs(X(a.k, a.c) - X(start.k, start.c)) <=
                                                      std::fabs(X(b.k, b.c) - X(start.k, start.c)));
            HexPos up = useA ? a : b;
            if (Filled(up.k, up.c)) {
                // A filled cell that is still loose is climbed through unchanged.
                if (held[Index(up.k, up.c)]) return;
                p = up;
                continue;
            }
            SketchCell& cell = At(up);
            cell.kind = SketchKind::Colour;
            cell.slot = slot;
            cell.stem = true;
            p = up;
            for (const HexPos& n : Around(p))
                if (Filled(n.k, n.c) && held[Index(n.k, n.c)]) return;
        }
    };
    // Each pass ties at least one loose piece to the ceiling, so the cell count is enough as a
    // bound.
    for (int guard = 0; guard < width_ * rows_; ++guard) {
        std::vector<char> held = Held();
        // The loose piece with the highest cell, nearest the middle.
        HexPos seed{-1, -1};
        float bestOff = 1e9f;
        for (const HexPos& p : Filled()) {
            if (held[Index(p.k, p.c)]) continue;
            // Later cells are all lower than the seed's row, so none can replace it.
            if (seed.k >= 0 && p.k > seed.k) break;
            const float off = std::fabs(X(p.k, p.c) - CentreX());
            if (seed.k < 0 || off < bestOff) {
                seed = p;
                bestOff = off;
            }
        }
        if (seed.k < 0) return threads;
        std::vector<HexPos> piece{seed};
        std::vector<char> in(cells_.size(), 0);
        in[Index(seed.k, seed.c)] = 1;
        // Indexed because the list grows while it is walked.
        for (std::size_t i = 0; i < piece.size(); ++i)
            for (const HexPos& n : Around(piece[i]))
                if (Filled(n.k, n.c) && !in[Index(n.k, n.c)]) {
                    in[Index(n.k, n.c)] = 1;
                    piece.push_back(n);
                }
        int top = rows_;
        for (const HexPos& p : piece) top = std::min(top, p.k);
        std::vector<HexPos> tops;
        for (const HexPos& p : piece)
            if (p.k <= top + 1) tops.push_back(p);
        std::sort(tops.begin(), tops.end(),
                  [&](const HexPos& a, const HexPos& b) { return X(a.k, a.c) < X(b.k, b.c); });
        // 13 cells get one thread, 14 to 27 two, 28 or more three.
        const int count = piece.size() >= 28 ? 3 : piece.size() >= 14 ? 2 : 1;
        std::vector<HexPos> starts;
        if (count == 1) {
            starts.push_back(seed);
        } else {
            // Spreads starts evenly from leftmost to rightmost: 7 top cells and 3 threads give
            // indices 0, 3 and 6.
            for (int t = 0; t < count; ++t)
                starts.push_back(tops[static_cast<std::size_t>(t) * (tops.size() - 1) /
                                      static_cast<std::size_t>(count - 1)]);
        }
        for (std::size_t t = 0; t < starts.size(); ++t) {
            // All threads of a piece share the held map made before the first one, so a later
            // thread does not end on touching an earlier one. Slots wrap: stemSlot 3 with 4
            // colours gives 3, 0, 1.
            thread(starts[t], (stemSlot + static_cast<int>(t)) % colours, held);
            ++threads;
        }
    }
    return threads;
}

void Sketch::DropLoose() {
    std::vector<char> held = Held();
    // Filled returns a separate list, so cells can be reset during the loop; chains and star go
    // too.
    for (const HexPos& p : Filled())
        if (!held[Index(p.k, p.c)]) At(p) = SketchCell{};
}

std::vector<std::string> Sketch::Text() const {
    std::vector<std::string> out;
    for (int k = 0; k < rows_; ++k) {
        // Each cell prints two characters, so one leading space shifts odd rows by half a cell.
        std::string line = k % 2 != 0 ? " " : "";
        for (int c = 0; c < RowLength(k); ++c) {
            const SketchCell& s = At(k, c);
            char ch = '.';
            switch (s.kind) {
                case SketchKind::Empty:
                    ch = '.';
                    break;
                case SketchKind::Colour:
                    ch = static_cast<char>('a' + s.slot);
                    break;
                case SketchKind::Stone:
                    ch = '#';
                    break;
                case SketchKind::Blocker:
                    ch = 'X';
                    break;
                case SketchKind::Ice:
                    ch = 'I';
                    break;
                case SketchKind::Absorber:
                    ch = '@';
                    break;
                case SketchKind::Bomb:
                    ch = 'B';
                    break;
                case SketchKind::Skull:
                    ch = 'S';
                    break;
                case SketchKind::Rum:
                    ch = 'R';
                    break;
            }
            // A star hides the kind beneath it, and chains then change letters only: chained slot
            // 2 prints 'C', a chained star stays '*'.
            if (s.star) ch = '*';
            if (s.chains) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            line += ch;
            line += ' ';
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace qv
