/*
 * Turns a design and a seed into a finished board sketch on a hexagonal grid. The figure decides
 * which cells are filled, then come the torn edge, mirroring, the ceiling bar and the threads that
 * hold loose pieces. Colours follow, and specials such as stones, stars and chains are laid over
 * them last. The steps share one sketch that they change in place and one random stream, so their
 * order is part of the result: moving a step or adding a draw changes the boards that existing
 * seeds give.
 */
#include "tools/level_design.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/random.h"

namespace qv {

namespace {

constexpr float kPi = 3.14159265f;
// Half the square root of three: the height between rows of touching cells one unit wide.
constexpr float kRowStep = 0.8660254f;

// Where a cell sits relative to the figure: x across from the middle, y down from the ceiling,
// u and v the same scaled to -1…1 and 0…1.
struct Place {
    // h and hw are the figure's height and half width in cell units, held above zero because they
    // are used as divisors.
    float x, y, u, v, h, hw;
};

Place PlaceOf(const Sketch& s, int k, int c) {
    Place p;
    p.hw = std::max(0.5f, s.CentreX());
    p.h = std::max(kRowStep, s.Bottom());
    p.x = Sketch::X(k, c) - s.CentreX();
    p.y = Sketch::Y(k);
    p.u = p.x / p.hw;
    // A single row counts as depth 0, which avoids dividing by the bottom of a board that has no
    // depth.
    p.v = s.Rows() > 1 ? p.y / s.Bottom() : 0.0f;
    return p;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
float Dist(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// A cheap hash that stands for a random length per column, the same for the same seed.
int Hash(std::uint64_t seed, int i) {
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(i) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 30)) * 0x94D049BB133111EBull;
    // The mask clears the sign bit, so the remainders the callers take are never negative and can
    // serve as lengths.
    return static_cast<int>((z ^ (z >> 31)) & 0x7fffffff);
}

// The implicit heart curve (x² + y² - 1)³ - x²y³ <= 0, scaled by size. Y is negated because board
// rows count downwards while the curve has its lobes at the top.
bool Heart(float x, float y, float size) {
    const float X = x / size, Y = -y / size;
    const float q = X * X + Y * Y - 1.0f;
    return q * q * q - X * X * Y * Y * Y <= 0.0f;
}

bool InFigure(const Design& d, const Sketch& s, int k, int c, std::uint64_t seed) {
    const Place p = PlaceOf(s, k, c);
    const float au = std::fabs(p.u), ax = std::fabs(p.x);
    const float midY = p.h / 2.0f;
    switch (d.figure) {
        case Figure::Rect:
            return true;
        case Figure::Funnel:
            // Full width at the ceiling, narrowing to the share a at the bottom. With a = 0.4, the
            // middle depth v = 0.5 keeps 1 - 0.5 * 0.6 = 0.7 of the half width.
            return au <= 1.0f - p.v * (1.0f - d.a) + 0.02f;
        case Figure::Pyramid:
            return au <= d.a + p.v * (1.0f - d.a) + 0.02f;
        case Figure::Diamond: {
            // Widens from the share b at the ceiling to full width at depth a, then narrows almost
            // to a point. The 0.01 floors prevent a division by zero when a is 0 or 1.
            const float w = p.v < d.a ? Lerp(d.b, 1.0f, p.v / std::max(0.01f, d.a))
                                      : Lerp(1.0f, 0.08f, (p.v - d.a) / std::max(0.01f, 1.0f - d.a));
            return au <= w + 0.02f;
        }
        case Figure::Hourglass:
            // The last factor is 1 at the top and bottom and 0 halfway down, so the waist is the
            // share a.
            return au <= d.a + (1.0f - d.a) * std::fabs(2.0f * p.v - 1.0f) + 0.02f;
        case Figure::Disc:
            return Dist(p.x, p.y - midY) <= d.a;
        case Figure::Ring: {
            const float r = Dist(p.x, p.y - midY);
            return r <= d.a && r >= d.a - d.b;
        }
        case Figure::Heart:
            return Heart(p.x, p.y - midY + d.a * 0.15f, d.a);
        case Figure::Arch:
            return k < d.n || au >= d.a;
        case Figure::Pillars: {
            // The full ceiling row joins the pillars, which stand in the middle of n equal strips.
            // With n = 2 and hw = 5 they are centred at -2.5 and 2.5.
            if (k == 0) return true;
            for (int i = 0; i < d.n; ++i) {
                const float xi =
                    -p.hw + (2.0f * static_cast<float>(i) + 1.0f) * p.hw / static_cast<float>(d.n);
                if (std::fabs(p.x - xi) <= d.a / 2.0f + 0.01f) return true;
            }
            return false;
        }
        case Figure::Wave: {
            // The phase runs from 0 to n times pi across the field, so n counts half waves. The
            // share a sets the swing around mid-height, and b is the band's thickness in rows.
            const float yc =
                p.h * (0.5f + 0.5f * d.a * std::sin(kPi * static_cast<float>(d.n) * (p.u + 1.0f) / 2.0f));
            return std::fabs(p.y - yc) <= d.b * kRowStep / 2.0f + 0.01f;
        }
        case Figure::Cross:
            return ax <= d.a / 2.0f + 0.01f || std::fabs(p.y - midY) <= d.a * kRowStep / 2.0f + 0.01f;
        case Figure::Saltire: {
            // The slope of the field's diagonal, so the two strokes run from corner to corner.
            // Their thickness a is measured vertically from the line.
            const float slope = p.h / (2.0f * p.hw);
            return std::fabs((p.y - midY) - slope * p.x) <= d.a ||
                   std::fabs((p.y - midY) + slope * p.x) <= d.a;
        }
        case Figure::Chevron: {
            // The centre line touches the ceiling at the sides and drops to 0.92 of the height in
            // the middle, which gives a V.
            const float yc = p.h * (1.0f - au) * 0.92f;
            return std::fabs(p.y - yc) <= d.a * kRowStep / 2.0f + 0.01f;
        }
        case Figure::Stairs: {
            // Integer division groups the rows into n steps, each narrower than the one above.
            // With 9 rows, n = 3 and width 12, row 4 is on step 1 and reaches 12 * 2 / 3 = 8 cells
            // from the left.
            const int step = std::min(d.n - 1, k * d.n / std::max(1, s.Rows()));
            const float fromLeft = Sketch::X(k, c) + 0.5f;
            return fromLeft <=
                   static_cast<float>(s.Width()) * static_cast<float>(d.n - step) / static_cast<float>(d.n) +
                       0.01f;
        }
        case Figure::Lattice:
            // Full strings on the even rows, joined by a rung every n cells on the odd rows.
            return k % 2 == 0 || (c + k / 2) % std::max(2, d.n) == 0;
        case Figure::Curtains:
            // The opening shrinks on the way down, from the share a near the ceiling to 0.4 of a
            // at the bottom.
            return k == 0 || au >= d.a * (1.0f - p.v * 0.6f);
        case Figure::Chandelier:
            // A strip along the ceiling and a disc near the bottom, which need not touch. The
            // threads added later in DesignBoard hold the disc.
            return (k == 0 && au <= 0.8f) || Dist(p.x, p.y - (p.h - d.a * 0.9f)) <= d.a;
        case Figure::Islands: {
            // Every other island hangs a little lower, so neighbours keep apart.
            for (int i = 0; i < d.n; ++i) {
                const float xi =
                    -p.hw + (2.0f * static_cast<float>(i) + 1.0f) * p.hw / static_cast<float>(d.n);
                const float yi = p.h - d.a * kRowStep - (i % 2 != 0 ? 0.0f : std::min(2.0f, p.h * 0.25f));
                if (Dist(p.x - xi, p.y - yi) <= d.a) return true;
            }
            return false;
        }
        case Figure::Fringe: {
            if (k < d.n) return true;
            const int j = static_cast<int>(std::lround(Sketch::X(k, c)));
            if (j % 2 != 0) return false;
            // Strands hang from the even columns, and the hash gives all cells of a column the
            // same length. With 9 rows and n = 3 the length is 1 to 6, so a strand ends somewhere
            // from row 3 to row 8.
            const int length = 1 + Hash(seed, j) % std::max(1, s.Rows() - d.n);
            return k < d.n + length && std::fabs(Sketch::X(k, c) - static_cast<float>(j)) <= 0.51f;
        }
        case Figure::Umbrella:
            // The shaft runs from the ceiling to just inside the dome, which is the upper half of
            // a disc centred on the bottom edge.
            return (ax <= 0.6f && p.y <= p.h - d.a + 0.5f) ||
                   (p.y <= p.h + 0.01f && Dist(p.x, p.y - p.h) <= d.a && p.y >= p.h - d.a);
        case Figure::Crown: {
            if (k < 2) return true;
            const float top = Sketch::Y(2), depth = std::max(0.5f, p.h - top);
            const float half = p.hw / static_cast<float>(d.n);
            for (int i = 0; i < d.n; ++i) {
                const float xi = -p.hw + (2.0f * static_cast<float>(i) + 1.0f) * half;
                // Below two full rows hang n spikes. Their half width shrinks evenly with depth,
                // and the extra 0.3 keeps the tip from vanishing between two cell centres.
                if (std::fabs(p.x - xi) <= half * (1.0f - (p.y - top) / depth) + 0.3f) return true;
            }
            return false;
        }
        case Figure::Smiley: {
            const float cy = midY;
            if (Dist(p.x, p.y - cy) > d.a) return false;
            // A disc with holes: the two eyes sit above the centre, and the mouth is an arc at 0.6
            // of the radius, cut only below the centre because y grows downwards.
            for (float side : {-1.0f, 1.0f})
                if (Dist(p.x - side * d.a * 0.42f, p.y - (cy - d.a * 0.3f)) <= 0.75f) return false;
            const float r = Dist(p.x, p.y - cy);
            return !(p.y > cy + d.a * 0.15f && std::fabs(r - d.a * 0.6f) <= 0.5f);
        }
        case Figure::Butterfly:
            if (ax <= 0.5f) return true;
            for (float side : {-1.0f, 1.0f}) {
                if (Dist(p.x - side * d.a * 0.9f, p.y - midY * 0.8f) <= d.a) return true;
                if (Dist(p.x - side * d.a * 0.7f, p.y - midY * 1.6f) <= d.a * 0.6f) return true;
            }
            return false;
        case Figure::Flowers:
            return false;  // painted by PaintFlowers
        case Figure::Bridge:
            // Two side supports and a deck at the bottom. Here the 0.01 leaves out the row on the
            // boundary, so a = 1 gives a deck of one row and not two.
            return au >= 0.72f || p.y >= p.h - d.a * kRowStep + 0.01f;
        case Figure::Crescent:
            // A disc from which a slightly smaller one is cut, shifted by b to the right and a
            // little upwards.
            return Dist(p.x, p.y - midY) <= d.a && Dist(p.x - d.b, p.y - midY + d.b * 0.4f) > d.a * 0.85f;
        case Figure::Checks: {
            const int a = std::max(1, static_cast<int>(d.a));
            // The added quarter keeps a position that rounding has put just under a whole number
            // from falling into the block to its left.
            const int bx = static_cast<int>(std::floor((Sketch::X(k, c) + 0.25f) / static_cast<float>(a)));
            return (bx + k / a) % 2 == 0;
        }
        case Figure::Spiral: {
            const float r = Dist(p.x, p.y - midY);
            if (r > std::min(p.hw, midY) + 0.6f) return false;
            // One full turn moves the arm outwards by one pitch, which holds the arm and the gap
            // beside it. With a = 1 the pitch is 2.4 and the remainder must be under 1.15: halfway
            // round, radius 2 leaves 0.8 and is filled, while radius 3 leaves 1.8 and is empty.
            const float pitch = 2.0f * d.a + 0.4f;
            const float t = (std::atan2(p.y - midY, p.x) + kPi) / (2.0f * kPi);
            float m = std::fmod(r - pitch * t, pitch);
            // fmod keeps the sign of its first argument, so radii inside the first turn come out
            // negative and are moved up into the range from 0 to pitch.
            if (m < 0) m += pitch;
            return m < d.a + 0.15f;
        }
        case Figure::Picture:
            return false;  // painted by PaintPicture
    }
    return false;
}

SketchKind KindOfChar(char ch) {
    switch (ch) {
        case '#':
            return SketchKind::Stone;
        case 'X':
            return SketchKind::Blocker;
        case 'I':
            return SketchKind::Ice;
        case '@':
            return SketchKind::Absorber;
        case 'B':
            return SketchKind::Bomb;
        case 'S':
            return SketchKind::Skull;
        case 'R':
            return SketchKind::Rum;
        default:
            return SketchKind::Empty;
    }
}

// Rows of text, one character a cell (spaces are ignored, so odd rows may be indented).
void PaintPicture(Sketch& s, const std::vector<std::string>& picture) {
    for (int k = 0; k < s.Rows() && k < static_cast<int>(picture.size()); ++k) {
        int c = 0;
        for (char ch : picture[static_cast<std::size_t>(k)]) {
            if (ch == ' ') continue;
            // Surplus characters are dropped, and cells for which the picture has no text stay as
            // they were.
            if (c >= s.RowLength(k)) break;
            // The column advances for unknown characters too, so a character such as a dot serves
            // as an empty cell.
            SketchCell& cell = s.At(k, c++);
            if (ch >= 'a' && ch <= 'f') {
                cell.kind = SketchKind::Colour;
                cell.slot = ch - 'a';
            } else if (ch == '*') {
                cell.kind = SketchKind::Colour;
                cell.star = true;
            } else if (KindOfChar(ch) != SketchKind::Empty) {
                cell.kind = KindOfChar(ch);
            }
        }
    }
}

// Flowers of seven (a centre and its six neighbours), spread over the field in rows.
void PaintFlowers(Sketch& s, int count) {
    int made = 0;
    // Starting at row 2 and stopping before the last row leaves room for the neighbours above and
    // below. Centres are four apart both ways, and alternate flower rows begin at column 1 or 3,
    // which staggers them.
    for (int k = 2; k < s.Rows() - 1 && made < count; k += 4) {
        const int shift = (k / 4) % 2 == 0 ? 1 : 3;
        for (int c = shift; c < s.RowLength(k) - 1 && made < count; c += 4) {
            s.At(k, c).kind = SketchKind::Colour;
            for (const HexPos& n : s.Around({k, c})) s.At(n).kind = SketchKind::Colour;
            ++made;
        }
    }
}

// Each column's lowest cells go, from none to `depth` of them, changing smoothly across the field.
void TearBottom(Sketch& s, int depth, std::uint64_t seed) {
    auto cut = [&](int j) { return Hash(seed, j) % (depth + 1); };
    for (int k = 0; k < s.Rows(); ++k)
        for (int c = 0; c < s.RowLength(k); ++c) {
            const float x = Sketch::X(k, c);
            const int j = static_cast<int>(std::floor(x));
            // Cells lying between two columns take the mean of both cuts, rounded up, so the edge
            // does not jump: cuts of 1 and 2 give (1 + 2 + 1) / 2 = 2.
            const int here = x - static_cast<float>(j) > 0.25f ? (cut(j) + cut(j + 1) + 1) / 2 : cut(j);
            // With 10 rows and a cut of 2, rows 8 and 9 are cleared. The whole cell is reset, so
            // no kind or star stays behind.
            if (k >= s.Rows() - here) s.At(k, c) = SketchCell{};
        }
}

// Copies whole cells from the left half onto the right, so the left side decides. The 0.01 leaves
// the middle column alone.
void MirrorOccupancy(Sketch& s) {
    for (int k = 0; k < s.Rows(); ++k)
        for (int c = 0; c < s.RowLength(k); ++c)
            if (Sketch::X(k, c) > s.CentreX() + 0.01f) s.At(k, c) = s.At(s.Mirror({k, c}));
}

// The colour cells that a colouring paints: everything but the threads, which keep their own.
std::vector<HexPos> Paintable(const Sketch& s) {
    std::vector<HexPos> out;
    for (const HexPos& p : s.Filled())
        if (s.At(p).kind == SketchKind::Colour && !s.At(p).stem) out.push_back(p);
    return out;
}

// Picks a random slot that no already painted neighbour of the group uses. Neighbours not yet in
// done are ignored, since their slots are still to be set. When the neighbours use up all colours,
// a random one is taken and may match one of them.
int SlotNotNear(const Sketch& s, HexPos p, const std::vector<char>& done, int colours, Random& rng,
                const std::vector<HexPos>& group) {
    std::vector<int> free;
    for (int slot = 0; slot < colours; ++slot) {
        bool clash = false;
        for (const HexPos& g : group) {
            for (const HexPos& n : s.Around(g)) {
                if (std::find(group.begin(), group.end(), n) != group.end()) continue;
                const std::size_t i = static_cast<std::size_t>(n.k * s.Width() + n.c);
                if (done[i] && s.IsColour(n.k, n.c) && s.At(n).slot == slot) clash = true;
            }
        }
        if (!clash) free.push_back(slot);
    }
    (void)p;
    if (free.empty()) return rng.Range(0, colours);
    return free[static_cast<std::size_t>(rng.Range(0, static_cast<int>(free.size())))];
}

// Groups of `size` neighbouring cells, each of one colour and unlike the groups around it, so
// the board starts with nothing ready to burst (pairs) or with every shot a burst (triples).
void PaintGroups(Sketch& s, int size, int colours, Random& rng) {
    std::vector<char> done(static_cast<std::size_t>(s.Width() * s.Rows()), 0);
    auto idx = [&](HexPos p) { return static_cast<std::size_t>(p.k * s.Width() + p.c); };
    for (const HexPos& start : Paintable(s)) {
        if (done[idx(start)]) continue;
        std::vector<HexPos> group{start};
        while (static_cast<int>(group.size()) < size) {
            // Rebuilt after each addition, so a group can bend around corners. A cell that touches
            // two members is listed twice and is twice as likely to be picked.
            std::vector<HexPos> next;
            for (const HexPos& g : group)
                for (const HexPos& n : s.Around(g))
                    if (s.IsColour(n.k, n.c) && !s.At(n).stem && !done[idx(n)] &&
                        std::find(group.begin(), group.end(), n) == group.end())
                        next.push_back(n);
            // Enclosed cells have nowhere to grow, so a group can end up smaller than size.
            if (next.empty()) break;
            group.push_back(next[static_cast<std::size_t>(rng.Range(0, static_cast<int>(next.size())))]);
        }
        const int slot = SlotNotNear(s, start, done, colours, rng, group);
        for (const HexPos& g : group) {
            s.At(g).slot = slot;
            done[idx(g)] = 1;
        }
    }
}

// Gives a slot to the paintable cells by the chosen pattern. The random turn rotates the colours
// of the patterns that use wrap, so one design shows different colours from seed to seed while its
// shape stays.
void Colour(Sketch& s, const Design& d, Random& rng) {
    const int n = std::max(1, d.colours);
    const int turn = rng.Range(0, n);
    // Adding n before the second remainder handles negative values: with n = 5 and turn = 3, v =
    // -4 gives -1, then 4.
    auto wrap = [&](int v) { return ((v + turn) % n + n) % n; };
    // The floor of 0.5 keeps the divisions below from blowing up when colourA is zero. Clusters
    // reads colourA itself, because there it is a probability.
    const float a = std::max(0.5f, d.colourA);
    switch (d.colouring) {
        case Colouring::Clusters: {
            for (const HexPos& p : Paintable(s)) {
                std::vector<int> near;
                for (const HexPos& q : s.Around(p))
                    if ((q.k < p.k || (q.k == p.k && q.c < p.c)) && s.IsColour(q.k, q.c))
                        near.push_back(s.At(q).slot);
                int slot = rng.Range(0, n);
                if (!near.empty() && rng.Value() < d.colourA)
                    slot = near[static_cast<std::size_t>(rng.Range(0, static_cast<int>(near.size())))];
                s.At(p).slot = slot;
            }
            break;
        }
        case Colouring::Bands:
            // The width a is in rows: with a = 2, rows 0 and 1 share a slot and rows 2 and 3 take
            // the next.
            for (const HexPos& p : Paintable(s))
                s.At(p).slot = wrap(static_cast<int>(static_cast<float>(p.k) / a));
            break;
        case Colouring::Columns:
            for (const HexPos& p : Paintable(s))
                s.At(p).slot = wrap(static_cast<int>(std::floor((Sketch::X(p.k, p.c) + 0.25f) / a)));
            break;
        case Colouring::Diagonal:
            for (const HexPos& p : Paintable(s))
                s.At(p).slot = wrap(static_cast<int>(
                    std::floor((Sketch::X(p.k, p.c) + Sketch::Y(p.k) * 0.577f + 0.25f) / a)));
            break;
        case Colouring::Rings:
            for (const HexPos& p : Paintable(s)) {
                const Place pl = PlaceOf(s, p.k, p.c);
                s.At(p).slot = wrap(static_cast<int>(Dist(pl.x, pl.y - pl.h / 2.0f) / a));
            }
            break;
        case Colouring::Halves:
            for (const HexPos& p : Paintable(s)) {
                const float x = PlaceOf(s, p.k, p.c).x;
                // The narrow middle strip gets a third slot, so the halves do not touch there.
                // Alternate bands of rows add 3, which changes the colours unless the count is 3
                // or divides it.
                const int side = x < -0.3f ? 0 : x > 0.3f ? 1 : 2;
                s.At(p).slot = wrap(side + 3 * (static_cast<int>(static_cast<float>(p.k) / a) % 2));
            }
            break;
        case Colouring::Pairs:
            PaintGroups(s, 2, n, rng);
            break;
        case Colouring::Triples:
            PaintGroups(s, 3, n, rng);
            break;
        case Colouring::Checker: {
            const int t = std::max(1, static_cast<int>(a));
            for (const HexPos& p : Paintable(s)) {
                const int bx =
                    static_cast<int>(std::floor((Sketch::X(p.k, p.c) + 0.25f) / static_cast<float>(t)));
                // Moving down one block shifts the slot by 2, so with three or more colours a
                // block differs from the one under it as well as from its side neighbours.
                s.At(p).slot = wrap(bx + (p.k / t) * 2);
            }
            break;
        }
        // Letters in a picture already carry their slots, so this choice leaves them alone and
        // draws a slot for the star cells.
        case Colouring::Slots:
            for (const HexPos& p : Paintable(s))
                if (s.At(p).star) s.At(p).slot = rng.Range(0, n);
            break;
    }
    // Runs after the patterns because several of them draw at random or count from the left, and
    // would not come out symmetrical by themselves.
    if (d.mirrored)
        for (const HexPos& p : s.Filled())
            if (Sketch::X(p.k, p.c) > s.CentreX() + 0.01f && s.At(s.Mirror(p)).kind == SketchKind::Colour &&
                s.At(p).kind == SketchKind::Colour)
                s.At(p).slot = s.At(s.Mirror(p)).slot;
    // Brings slots from pictures into the level's range: with 4 colours, the letter f, slot 5,
    // becomes slot 3.
    for (const HexPos& p : s.Filled()) s.At(p).slot = std::clamp(s.At(p).slot, 0, n - 1);
}

// Pairs of colours along the ceiling, each pair unlike its neighbours and unlike the cells that
// hang from it: a board held by its ceiling cannot be dropped by one lucky shot.
void MixCeiling(Sketch& s, int colours, Random& rng) {
    // With a single colour there is no other slot to change to, and the options list below would
    // be empty.
    if (colours < 2) return;
    int previous = -1, run = 0, slot = rng.Range(0, colours);
    for (int c = 0; c < s.RowLength(0); ++c) {
        if (!s.IsColour(0, c) || s.At(0, c).stem) {
            // A gap or a thread cell breaks the run, so the count towards a pair starts again
            // after it.
            run = 0;
            continue;
        }
        if (run >= 2 || slot == previous) {
            std::vector<int> options;
            for (int o = 0; o < colours; ++o) {
                if (o == slot) continue;
                bool below = false;
                // Slots hanging directly below the cell where the new pair starts are ruled out.
                // With 4 colours, current slot 2 and slots 0 and 1 below, 3 is the one left.
                for (const HexPos& n : s.Around({0, c}))
                    below = below || (n.k == 1 && s.IsColour(n.k, n.c) && s.At(n).slot == o);
                if (!below) options.push_back(o);
            }
            // When the cells below rule out all the others, differing from the previous pair is
            // enough, and the list is never empty with two or more colours.
            if (options.empty())
                for (int o = 0; o < colours; ++o)
                    if (o != slot) options.push_back(o);
            previous = slot;
            slot = options[static_cast<std::size_t>(rng.Range(0, static_cast<int>(options.size())))];
            run = 0;
        }
        s.At(0, c).slot = slot;
        ++run;
    }
}

// Every colour of the level shows on the board, at least as a pair, so a new colour is seen.
void EnsureEverySlot(Sketch& s, int colours, Random& rng) {
    for (int slot = 0; slot < colours; ++slot) {
        std::vector<HexPos> cells = Paintable(s);
        int have = 0;
        for (const HexPos& p : cells) have += s.At(p).slot == slot;
        if (have >= 2 || cells.size() < 2) continue;
        // The tries are limited because a board may have no colour with cells to spare. A slot can
        // then stay below two cells.
        for (int tries = 0; tries < 40 && have < 2; ++tries) {
            HexPos p = cells[static_cast<std::size_t>(rng.Range(0, static_cast<int>(cells.size())))];
            // Take the slot from a colour that has plenty.
            int of = 0;
            for (const HexPos& q : cells) of += s.At(q).slot == s.At(p).slot;
            // The donor colour must have at least 4 cells. It loses at most two of them here, the
            // cell and one neighbour, so a pair remains.
            if (of <= 3 || s.At(p).slot == slot) continue;
            s.At(p).slot = slot;
            for (const HexPos& n : s.Around(p)) {
                // The cell itself is counted after this loop, hence have + 1. Starting from 0, one
                // neighbour is taken and the total becomes 2; starting from 1, no neighbour is
                // needed.
                if (have + 1 >= 2 || !s.IsColour(n.k, n.c) || s.At(n).stem) continue;
                s.At(n).slot = slot;
                ++have;
            }
            ++have;
        }
    }
}

// A cell that a special may still take. Stars, chained cells and earlier specials are refused, so
// placements do not overwrite one another, and a plain ceiling keeps row 0 out.
bool Free(const Sketch& s, HexPos p, bool keepCeiling) {
    const SketchCell& c = s.At(p);
    return c.kind == SketchKind::Colour && !c.star && !c.chains && !(keepCeiling && p.k == 0);
}

// Swaps from the back, drawing from the part not yet fixed. It makes v.size() - 1 draws from the
// shared random stream.
void Shuffle(std::vector<HexPos>& v, Random& rng) {
    for (std::size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[static_cast<std::size_t>(rng.Range(0, static_cast<int>(i)))]);
}

// Turns a share of the depth into a row, never the ceiling: with 11 rows, a = 0.5 gives row 5.
// Needs at least two rows, because std::clamp requires its low end not to exceed its high end.
int ShelfRow(const Sketch& s, float a) {
    return std::clamp(static_cast<int>(std::lround(a * static_cast<float>(s.Rows() - 1))), 1, s.Rows() - 1);
}

// Lists the free cells that suit a layout, best first. The caller takes them from the front, so a
// layout works by sorting, by removing cells, or by both.
std::vector<HexPos> Candidates(const Sketch& s, const SpecialPlacement& sp, bool keepCeiling, Random& rng) {
    std::vector<HexPos> all;
    for (const HexPos& p : s.Filled())
        if (Free(s, p, keepCeiling)) all.push_back(p);
    Shuffle(all, rng);
    // The stable sort keeps the shuffled order among equal keys, so cells of one row, for example,
    // are still chosen at random.
    auto by = [&](auto key) {
        std::stable_sort(all.begin(), all.end(),
                         [&](const HexPos& a, const HexPos& b) { return key(a) < key(b); });
    };
    switch (sp.layout) {
        case Layout::Scatter:
            break;
        case Layout::Low:
            by([](const HexPos& p) { return -p.k; });
            break;
        case Layout::Top:
            std::erase_if(all, [](const HexPos& p) { return p.k != 1; });
            break;
        case Layout::Core: {
            auto sameAround = [&](const HexPos& p) {
                int same = 0;
                for (const HexPos& n : s.Around(p))
                    same += s.IsColour(n.k, n.c) && s.At(n).slot == s.At(p).slot;
                // Negated so that cells with the most neighbours of their own colour come first.
                return -same;
            };
            by(sameAround);
            break;
        }
        case Layout::Threads:
            std::erase_if(all, [&](const HexPos& p) { return !s.At(p).stem; });
            by([](const HexPos& p) { return -p.k; });
            break;
        case Layout::Outline:
            std::erase_if(all, [&](const HexPos& p) {
                // Fewer than six neighbours means the cell is at the edge of the field, which
                // counts as outline even if all its neighbours are filled.
                if (s.Around(p).size() < 6) return false;
                for (const HexPos& n : s.Around(p))
                    if (!s.Filled(n.k, n.c)) return false;
                return true;
            });
            break;
        case Layout::Column:
            std::erase_if(
                all, [&](const HexPos& p) { return std::fabs(Sketch::X(p.k, p.c) - s.CentreX()) > 0.51f; });
            by([](const HexPos& p) { return p.k; });
            break;
        case Layout::Tips: {
            std::erase_if(all, [&](const HexPos& p) {
                for (const HexPos& n : s.Around(p))
                    if (n.k > p.k && s.Filled(n.k, n.c)) return true;
                return false;
            });
            break;
        }
        case Layout::Behind: {
            const int row = ShelfRow(s, sp.a);
            // Keeps the two rows just above the shelf, the lower one first: for a shelf on row 5
            // these are rows 4 and 3. The share a has to match that of the shelf.
            std::erase_if(all, [&](const HexPos& p) { return p.k >= row || p.k < row - 2; });
            by([](const HexPos& p) { return -p.k; });
            break;
        }
        case Layout::Shelf:
        case Layout::Cage:
        case Layout::Walls:
            break;
    }
    return all;
}

// The kind doubles as a command: Empty marks the cell with a star and Colour puts chains on it,
// both keeping its colour, while other kinds replace what the cell is.
void Put(Sketch& s, HexPos p, SketchKind kind) {
    SketchCell& c = s.At(p);
    if (kind == SketchKind::Empty) {
        c.star = true;
    } else if (kind == SketchKind::Colour) {
        c.chains = true;
    } else {
        c.kind = kind;
    }
}

// A line of the kind across the field at depth a, with n gaps two cells wide spread along it.
void PlaceShelf(Sketch& s, const SpecialPlacement& sp) {
    const int k = ShelfRow(s, sp.a);
    const int len = s.RowLength(k);
    std::vector<char> gap(static_cast<std::size_t>(len), 0);
    for (int g = 0; g < sp.n; ++g) {
        // Centres the gaps in n equal parts of the row. With 12 cells and n = 2 the centres are 3
        // and 9, so cells 2, 3, 8 and 9 stay as they were.
        const int at = (2 * g + 1) * len / (2 * sp.n);
        for (int c = at - 1; c <= at; ++c)
            if (c >= 0 && c < len) gap[static_cast<std::size_t>(c)] = 1;
    }
    for (int c = 0; c < len; ++c) {
        SketchCell& cell = s.At(k, c);
        if (gap[static_cast<std::size_t>(c)]) {
            continue;
        }
        // Stars placed earlier survive the shelf.
        if (cell.star) continue;
        if (cell.kind == SketchKind::Empty) cell.slot = 0;
        cell.chains = false;
        if (sp.kind == SketchKind::Colour) {
            // Chains need a coloured cell to hold, so holes in the figure stay open, whereas other
            // kinds fill them.
            if (cell.kind == SketchKind::Empty) continue;
            cell.chains = true;
        } else {
            cell.kind = sp.kind;
        }
    }
}

// Surrounds the stars already on the board, so the star placement has to come before the cage in
// the design's list.
void PlaceCage(Sketch& s, const SpecialPlacement& sp, bool keepCeiling, Random& rng) {
    std::vector<HexPos> stars;
    for (const HexPos& p : s.Filled())
        if (s.At(p).star) stars.push_back(p);
    for (const HexPos& st : stars) {
        std::vector<HexPos> around = s.Around(st);
        Shuffle(around, rng);
        // n sides stay open, so the prize is reachable without breaking the cage.
        int open = sp.n;
        for (const HexPos& n : around) {
            if (!Free(s, n, keepCeiling)) continue;
            // Only neighbours in the row below count as open sides, since the shots come from
            // there. The shuffle above decides which of them stay open.
            if (open > 0 && n.k > st.k) {
                --open;
                continue;
            }
            Put(s, n, sp.kind);
        }
    }
}

// Walls of the kind across the field every n rows, each with one way through (three cells wide,
// room for the climber, who is two cells wide) that alternates between the sides, so the
// climber's way up winds.
void PlaceWalls(Sketch& s, const SpecialPlacement& sp, Random& rng) {
    const int every = std::max(2, sp.n);
    int side = rng.Range(0, 2);
    for (int k = every; k < s.Rows() - 1; k += every) {
        const int len = s.RowLength(k);
        // The way through starts at column 1 or 2 on the left, or at len - 4 or len - 5 on the
        // right. With 12 cells the right one covers columns 8 to 10 or 7 to 9, so some wall
        // remains at either end.
        const int at = side == 0 ? 1 + rng.Range(0, 2) : len - 4 - rng.Range(0, 2);
        for (int c = 0; c < len; ++c) {
            if (c >= at && c <= at + 2) continue;
            SketchCell& cell = s.At(k, c);
            // Walls replace coloured cells and leave holes, stars and earlier specials as they
            // are.
            if (cell.kind != SketchKind::Colour || cell.star) continue;
            cell.kind = sp.kind;
            cell.chains = false;
        }
        side = 1 - side;
    }
}

// Works through the list in order, and earlier entries claim their cells first. Shelf, cage and
// walls follow their own geometry and do not use count. For the rest count is an upper limit,
// since crowded or taken cells are skipped.
void PlaceSpecials(Sketch& s, const Design& d, Random& rng) {
    for (const SpecialPlacement& sp : d.specials) {
        if (sp.layout == Layout::Shelf) {
            PlaceShelf(s, sp);
            continue;
        }
        if (sp.layout == Layout::Cage) {
            PlaceCage(s, sp, d.keepCeilingPlain, rng);
            continue;
        }
        if (sp.layout == Layout::Walls) {
            PlaceWalls(s, sp, rng);
            continue;
        }
        std::vector<HexPos> spots = Candidates(s, sp, d.keepCeilingPlain, rng);
        // Where the layout has too few places, the rest go anywhere below the ceiling.
        if (static_cast<int>(spots.size()) < sp.count) {
            SpecialPlacement any = sp;
            any.layout = Layout::Scatter;
            // The extra places go behind the layout's own, so those are still used first.
            for (const HexPos& p : Candidates(s, any, d.keepCeilingPlain, rng))
                if (std::find(spots.begin(), spots.end(), p) == spots.end()) spots.push_back(p);
        }
        int placed = 0;
        for (const HexPos& p : spots) {
            if (placed >= sp.count) break;
            // Checked again because the mirrored half of an earlier placement may have taken this
            // cell since the list was made.
            if (!Free(s, p, d.keepCeilingPlain)) continue;
            // Specials of the same kind keep a cell apart, so each one is a thing of its own.
            bool crowded = false;
            // Stars and chains may touch, and so may specials in a column or along a thread, where
            // a line of them is intended.
            if (sp.kind != SketchKind::Empty && sp.kind != SketchKind::Colour &&
                sp.layout != Layout::Column && sp.layout != Layout::Threads)
                for (const HexPos& n : s.Around(p)) crowded = crowded || s.At(n).kind == sp.kind;
            if (crowded) continue;
            Put(s, p, sp.kind);
            if (d.mirrored) {
                const HexPos m = s.Mirror(p);
                // The mirrored cell counts towards the total as well. With count = 3, the first
                // spot places two and the next places one, because 2 + 1 is not below 3.
                if (!(m == p) && Free(s, m, d.keepCeilingPlain) && placed + 1 < sp.count) {
                    Put(s, m, sp.kind);
                    ++placed;
                }
            }
            ++placed;
        }
    }
}

}  // namespace

Sketch DesignBoard(const Design& d, std::uint64_t seed) {
    Random rng(seed);
    Sketch s(d.width, d.rows);
    if (d.figure == Figure::Picture) {
        PaintPicture(s, d.picture);
    } else if (d.figure == Figure::Flowers) {
        PaintFlowers(s, d.n);
    } else {
        for (int k = 0; k < s.Rows(); ++k)
            for (int c = 0; c < s.RowLength(k); ++c)
                if (InFigure(d, s, k, c, seed)) s.At(k, c).kind = SketchKind::Colour;
    }
    if (d.ragged > 0) TearBottom(s, d.ragged, seed);
    // Comes after the tearing, so the torn edge is symmetrical too.
    if (d.mirrored) MirrorOccupancy(s);
    // Laid after tearing and mirroring so that neither can open it, and it turns whatever a
    // picture had in these rows into coloured cells.
    if (d.ceilingBar > 0)
        for (int k = 0; k < std::min(d.ceilingBar, s.Rows()); ++k)
            for (int c = 0; c < s.RowLength(k); ++c) s.At(k, c).kind = SketchKind::Colour;
    // Each thread takes a colour of its own, so well-placed shots cut a piece loose.
    const int threadSlot = rng.Range(0, std::max(1, d.colours));
    // Has to come before Colour, which recognises the thread cells by their stem mark and leaves
    // their slots out of the patterns.
    s.HangLoosePieces(threadSlot, d.colours);
    Colour(s, d, rng);
    if (d.mixedCeiling) MixCeiling(s, d.colours, rng);
    // Follows the two colouring steps, as either could paint over the last cells of a slot.
    EnsureEverySlot(s, d.colours, rng);
    PlaceSpecials(s, d, rng);
    // Comes last because a shelf can also fill empty cells, which may have nothing to hang from.
    s.DropLoose();
    return s;
}

}  // namespace qv
