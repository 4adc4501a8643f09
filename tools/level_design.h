#pragma once
// The motifs the shipped boards are designed from. A design names a figure (the cells that hold
// bubbles), a colouring (which colour each of them gets) and the special layouts (where stones,
// ice, chains, stars and the other specials go, and why). Every choice that is left to chance
// follows from the seed; a mirrored design makes its left half and copies it to the right.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/level_sketch.h"

namespace qv {

class Random;

enum class Figure {
    Rect,        // the whole field
    Funnel,      // wide at the ceiling, narrowing to a point: a = width left at the bottom (0…1)
    Pyramid,     // narrow at the ceiling, wide below: a = width at the ceiling (0…1)
    Diamond,     // a = depth of the widest row (0…1), b = width at the ceiling
    Hourglass,   // a = width of the waist
    Disc,        // a = radius (cell widths)
    Ring,        // a = outer radius, b = thickness
    Heart,       // a = size (cell widths)
    Arch,        // n = rows of the top bar, a = half-width of the opening
    Pillars,     // n = pillars, a = width of each (cell widths)
    Wave,        // n = crests, a = height of the wave (0…1), b = thickness (rows)
    Cross,       // a = arm thickness (cell widths)
    Saltire,     // two crossing diagonals, a = thickness
    Chevron,     // a V pointing down, a = thickness (rows)
    Stairs,      // n = steps down from the left wall
    Lattice,     // a net with holes; n = period of the holes
    Curtains,    // two drapes, a = half-width of the opening
    Chandelier,  // a bar, a thread and a bulb; a = bulb radius
    Islands,     // n = round islands in a row, a = radius, each hanging from one thread
    Fringe,      // a bar of n rows with strands of many lengths
    Umbrella,    // a stem from the ceiling, a canopy below; a = canopy radius
    Crown,       // a bar with n spikes pointing down
    Smiley,      // a face with eyes and a mouth left empty; a = radius
    Butterfly,   // two wings on a body; a = wing radius
    Flowers,     // n = flowers of seven, hanging on threads
    Bridge,      // two piers and a deck at the bottom; a = deck thickness (rows)
    Crescent,    // a = radius, b = how far the bite is moved
    Checks,      // blocks of a × a cells, every other one filled
    Spiral,      // a band winding in from the edge; a = band thickness
    Picture,     // rows of text: any letter is a bubble of that slot, '.' is empty
};

enum class Colouring {
    Clusters,  // a cell takes a neighbour's colour with chance a (the rest at random)
    Bands,     // rows of a rows each
    Columns,   // columns a cell widths wide
    Diagonal,  // slanted stripes a cell widths wide
    Rings,     // rings around the middle, a cell widths apart
    Halves,    // one colour per side of the middle, a third down the middle
    Pairs,     // groups of two of a colour: no group is ready to burst at the start
    Triples,   // groups of three of a colour: every shot bursts one
    Checker,   // tiles of a × a cells
    Slots,     // the slots the figure painted (Picture) kept as they are
};

enum class Layout {
    Scatter,  // anywhere below the ceiling row
    Low,      // in the lowest rows
    Top,      // in the row under the ceiling
    Shelf,    // a line across at depth a (0…1), with n gaps
    Cage,     // around each star
    Core,     // in the middle of the biggest groups
    Threads,  // on the threads that hang the pieces
    Outline,  // on the figure's edge
    Column,   // a line straight down the middle
    Walls,    // maze walls with a way up for the climber
    Tips,     // the lowest cell of each hanging part
    Behind,   // above a shelf, where only a bank shot reaches
};

struct SpecialPlacement {
    SketchKind kind = SketchKind::Stone;  // Empty stands for stars, Colour for chains
    Layout layout = Layout::Scatter;
    int count = 0;
    float a = 0.5f;
    int n = 1;
};

struct Design {
    int width = 11;
    int rows = 6;
    Figure figure = Figure::Rect;
    float a = 0.5f, b = 0.5f;
    int n = 3;
    std::vector<std::string> picture;  // Picture figures
    Colouring colouring = Colouring::Clusters;
    float colourA = 0.7f;
    int colours = 3;
    bool mirrored = false;
    std::vector<SpecialPlacement> specials;  // applied in order; stars and chains too
    bool keepCeilingPlain = true;            // no special in the ceiling row
    // The lowest rows lose up to this many cells from each column (a torn edge), so that two
    // levels of the same figure and size still differ in shape.
    int ragged = 0;
    // The ceiling row is painted in pairs of colours unlike the cells below them, so that no
    // single burst there can drop the whole board (a plain ceiling keeps the colouring's own).
    bool mixedCeiling = true;
    // Rows of a full bar along the ceiling that the figure hangs from by its threads.
    int ceilingBar = 0;
};

// The board of a design. The result always hangs from the ceiling (threads join loose pieces).
Sketch DesignBoard(const Design& design, std::uint64_t seed);

}  // namespace qv
