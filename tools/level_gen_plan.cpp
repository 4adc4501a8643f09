/*
 * Turns a hand-written table of level ideas into the list of level plans the generator works from.
 * Each table row is an Entry whose board is described by a chain of D calls, and MakeLevelPlan
 * copies that row into a LevelPlan. The place in the table then gives everything else: level
 * number, section, role in the section, the win-rate band from Band and the bounds on the need.
 * Nothing here is random or changes shared state, so each call gives the same plan. The pictures
 * are globals built at program start, so MakeLevelPlan must not be called from another file's
 * static initialiser, which may run before them.
 */
#include "tools/level_gen_plan.h"

#include <algorithm>
#include <utility>

#include "progression/map/map_sections.h"

namespace qv {

namespace {

using K = SketchKind;
using L = Layout;
using F = Figure;
using C = Colouring;

// A design written the way it reads: the figure first, then its colours, then what goes where.
struct D {
    // The design being filled in. What no call in the chain sets keeps the default from Design
    // itself, and MakeLevelPlan takes only this member out of the Entry.
    Design d;
    // The arguments are positional, so an entry that needs n must write a and b as well: the first
    // fringe passes 0.5, 0.5 and then 2. What a and b measure depends on the figure. The table
    // gives a funnel 0.45 but a heart 3.6, so check both numbers when an entry changes its figure,
    // as the defaults may not suit the new one.
    D(F figure, int width, int rows, float a = 0.5f, float b = 0.5f, int n = 3) {
        d.figure = figure;
        d.width = width;
        d.rows = rows;
        d.a = a;
        d.b = b;
        d.n = n;
    }
    // Its a goes to colourA and leaves the figure's own a alone. The scale depends on the
    // colouring: the table gives Clusters fractions from 0.35 to 0.9, and the other colourings 1
    // or more. Like the other calls it returns a reference to the same D, so a chain that starts
    // from a temporary has to be used up within one expression, as the table does when it copies
    // the result into an Entry. A reference kept for longer would dangle.
    D& Paint(C colouring, float a = 1.0f) {
        d.colouring = colouring;
        d.colourA = a;
        return *this;
    }
    // The table stays between 3 and 6. Six is also gen_ids::kColourCount, the number of colour ids
    // the generator has, so a higher number would need more colours in the catalog first.
    D& Colours(int n) {
        d.colours = n;
        return *this;
    }
    // Sets the flag and does not toggle it, so a second call in one chain changes nothing.
    D& Mirror() {
        d.mirrored = true;
        return *this;
    }
    // Appends, so one design can hold several specials, even two of the same kind, and the list
    // keeps the order of the calls. The table's entries with a cage put the stars first, so
    // whoever walks the list meets the stars before the cage that goes round them. Count is 0 in
    // the table for the Shelf, Cage and Walls layouts, which pass n instead. For example
    // Put(K::Stone, L::Walls, 0, 0.5f, 3) gives no number of stones, only n = 3.
    D& Put(K kind, L layout, int count = 0, float a = 0.5f, int n = 1) {
        d.specials.push_back({kind, layout, count, a, n});
        return *this;
    }
    // A star travels in the specials list as kind Empty, so code that reads the list must not skip
    // Empty as "nothing here". The a matters for stars behind a shelf: both entries that combine
    // the two pass 0.6 to the shelf and to the stars, and moving one means moving the other.
    D& Stars(L layout, int count, float a = 0.5f) { return Put(K::Empty, layout, count, a); }
    // A chain travels as kind Colour, by the same convention as the stars. The layout's a and n
    // can't be chosen here and stay at Put's defaults, 0.5 and 1.
    D& Chains(L layout, int count) { return Put(K::Colour, layout, count); }
    // Overwrites the count, so calling it twice does not add up: Bar().Bar(2) leaves two rows. An
    // entry without this call keeps the default in Design.
    D& Bar(int rows = 1) {
        d.ceilingBar = rows;
        return *this;
    }
    // Used by the very first level only. The other entries keep the setting that Design starts
    // with.
    D& PlainCeiling() {
        d.mixedCeiling = false;
        return *this;
    }
    // Also switches the colouring to Slots, so that the colours come from the letters. A Paint
    // call later in the chain would undo that, which is why no picture entry has one. The figure,
    // width and rows are not taken from the strings: the entry must itself pass F::Picture, 11 and
    // the number of strings, and nothing here checks that they agree. The vector is taken by value
    // and then moved, so the shared constant stays whole.
    D& Picture(std::vector<std::string> rows) {
        d.picture = std::move(rows);
        d.colouring = C::Slots;
        return *this;
    }
};

// Filled by position from a braced list, so the order of the fields is part of the table's format.
// To set a late field an entry writes out all those before it: the second level ends in "", false,
// 0, false, 2 just to reach the seed. A new field belongs at the end with a default. Put in the
// middle, it would shift the values of the longer entries, and as bool and int convert into each
// other the compiler might accept it.
struct Entry {
    // Points at a string literal, which lives as long as the program. A word such as "Breather" or
    // "Boss" at its start is for the reader and decides nothing: the role comes from the entry's
    // place in the table.
    const char* idea;
    PlanGoal goal;
    // D has no default constructor, so an entry can't leave the design out. The chain ends in a
    // D&, and the braces copy it in here before the temporary goes away.
    D design;
    // Starts as an empty text and not as null, because the plan's lesson is later asked whether it
    // is empty. A text that isn't empty also makes the level easier, since Band then uses the
    // gentler lesson range for a climb or a peak.
    const char* lesson = "";
    // Independent of the goal: the table has timed levels that pop all, collect or free the top
    // row. Band does not look at it, so a timed level is held to the same win rate as one with
    // moves. The size of the limit is not part of an entry.
    bool timed = false;
    // Set by the TopRow entries, from 2 to 10, and left at 0 by the others. It is copied as it
    // stands, and a TopRow entry that forgets it gets 0 without any complaint here.
    int topRow = 0;
    // The board is meant to reach above the view (it starts with its ceiling out of sight).
    bool taller = false;
    // Three entries set it, all to 2. The others leave it at 0.
    std::uint64_t seed = 0;  // LevelPlan::seed
};

using G = PlanGoal;

// Pictures, one letter a cell (a…f are colours); odd rows are indented by a space and hold one
// cell fewer.
const std::vector<std::string> kHouse = {"...........", " ..........", ".....a.....", " ....aa....",
                                         "...aaaaa...", " ..aaaaaa..", "..bbbbbbb..", " ..bcbbcb..",
                                         "..bcbdbcb..", " ..bbddbb.."};
// The strings of a picture are 11 characters long on odd and even rows alike, because the indent
// of an odd row fills the place of the cell it lacks: 11 cells, or a space and 10 cells. A string
// of another length is a slip. The number of strings must equal the rows given in the picture's
// entry, here 10, so adding or removing a line means changing both places.
const std::vector<std::string> kFish = {"...........", " ..........", "....aaa....", " ..abbba...",
                                        ".aabbcbba.d", " abbbbbbdd.", ".aabbbbba.d", " ..abbba...",
                                        "....aaa....", " .........."};
const std::vector<std::string> kSnowman = {"...........", " ....aa....", "....aba....", " ....aa....",
                                           "...cbbbc...", " ..bbabbb..", "..bbbabbb..", " ..bbbbbb..",
                                           "..cbbbbbc..", " ...bbbb..."};
const std::vector<std::string> kCastle = {"aa.aa.aa.aa", " bbbbbbbbbb", "bbbbbbbbbbb", " bccbbbccb.",
                                          "bbbbbbbbbbb", " bbbbbbbbbb", "bbbbdddbbbb", " bbbdddbbb.",
                                          "bb.bdddb.bb", " b..ddd..b.", "b...ddd...b", " ...d.d...."};
const std::vector<std::string> kOwl = {"...........", " ..a....a..", "..aaaaaaa..", " aabbaabba.",
                                       ".aabcbbcbaa", " aabbaabba.", ".aaaadaaaa.", " aaaaddaaaa",
                                       ".aeaeaeaea.", " .aaaaaaa..", "...a...a..."};
const std::vector<std::string> kAnchor = {
    "...........", " ....aa....", "....a.a....", " ....aa....", ".....a.....", " ..bbaabb..", ".....a.....",
    " ....aa....", "b....a....b", " b...aa...b", "..b..a..b..", " ..bbaabb..", "....aaa...."};
const std::vector<std::string> kSnowflake = {"...........", " ..a....a..", "...a.a.a...", " ...aaaa...",
                                             ".a..bcb..a.", " aaabccbaaa", ".a..bcb..a.", " ...aaaa...",
                                             "...a.a.a...", " ..a....a..", "...........", " .........."};
// Uses the letter f, the sixth, and its entry asks for six colours to match. Four of its cells
// hold '*', which is neither a letter nor a dot. Keep these when redrawing the bottle, as they are
// part of the picture's data.
const std::vector<std::string> kBottle = {"...........", " ...aeea...", "....eae....", " ...aeea...",
                                          "...bbfbb...", " ..fc*cff..", "..fccccb...", " .bcccc*b..",
                                          "..b*ccccf..", " .fccc*cf..", "..ffbbbff.."};

// 140 levels, seven sections of twenty. The idea of each is its first line; the lessons teach one
// new thing each, on a board where that thing is in the way or is the way.
std::vector<Entry> Entries() {
    // The order is data. An entry's index gives its number, section, role and difficulty, so
    // inserting or removing one moves every later level to another slot and can turn a boss into a
    // climb. Swap or replace entries in place, and keep the peaks, breathers and bosses at the
    // slots RoleAt expects. The list is built anew on each call and holds its own copies of the
    // pictures, so a caller may change what it gets.
    return {
        // The Meadow: every target, the clock and the first specials, one at a time.
        {"Three stripes: aim, release, burst a row", G::PopAll,
         D(F::Rect, 9, 4).Paint(C::Bands, 1).Colours(3).PlainCeiling(), "pop_all"},
        {"Pairs wait for a third: match three or more", G::PopAll,
         D(F::Funnel, 9, 5, 0.45f).Paint(C::Pairs).Colours(3), "", false, 0, false, 2},
        {"A chandelier on one chain: bank a shot to cut it", G::PopAll,
         D(F::Chandelier, 11, 7, 1.8f).Paint(C::Rings, 1.2f).Colours(3)},
        {"Stars at the tips of a fringe", G::Collect,
         D(F::Fringe, 9, 6, 0.5f, 0.5f, 2).Paint(C::Columns, 2).Colours(3).Stars(L::Tips, 4), "collect"},
        {"A patchwork quilt for the first rainbow ball", G::PopAll,
         D(F::Rect, 9, 6).Paint(C::Checker, 2).Colours(3), "booster_rainbow"},
        {"Free the top row: a bar on three pillars", G::TopRow,
         D(F::Pillars, 11, 6, 2.0f, 0.5f, 3).Paint(C::Bands, 1).Colours(3), "top_row", false, 7},
        {"A diamond of four colours, ring inside ring", G::PopAll,
         D(F::Diamond, 11, 8, 0.45f, 0.3f).Paint(C::Rings, 1.2f).Colours(4), "colours_4"},
        {"Against the clock: a waterfall of bands", G::PopAll,
         D(F::Funnel, 11, 6, 0.2f).Paint(C::Bands, 1).Colours(4), "clock", true},
        {"Stones on a shelf: clear what holds them and they fall", G::Collect,
         D(F::Rect, 11, 7)
             .Paint(C::Clusters, 0.8f)
             .Colours(4)
             .Put(K::Stone, L::Shelf, 0, 0.6f, 2)
             .Stars(L::Behind, 3, 0.6f),
         "stone"},
        {"A rope ladder: one line cuts every rung below", G::PopAll,
         D(F::Lattice, 11, 7, 0.5f, 0.5f, 3).Paint(C::Bands, 2).Colours(4), "booster_line"},
        {"The climber digs up through soft ground", G::Raise,
         D(F::Rect, 9, 6).Paint(C::Clusters, 0.75f).Colours(4), "climber"},
        {"Blockers stand guard in the arch: drop them, they never burst", G::PopAll,
         D(F::Arch, 11, 7, 0.35f, 0.5f, 2).Paint(C::Clusters, 0.75f).Colours(4).Put(K::Blocker, L::Core, 3),
         "blocker"},
        {"Three islands on threads: every fall fills the owl", G::PopAll,
         D(F::Islands, 11, 8, 1.3f, 0.5f, 3).Paint(C::Clusters, 0.85f).Colours(4), "owl"},
        {"Ice wraps the stars: three hits break it", G::Collect,
         D(F::Rect, 11, 7)
             .Paint(C::Clusters, 0.75f)
             .Colours(4)
             .Stars(L::Scatter, 4)
             .Put(K::Ice, L::Cage, 0, 0.5f, 3),
         "ice"},
        {"Breather: a tower taller than the view, one big bang clears what shows", G::PopAll,
         D(F::Rect, 11, 18).Paint(C::Bands, 2).Colours(4), "booster_armageddon", false, 0, true},
        {"Chains hold the threads of three lanterns", G::PopAll,
         D(F::Islands, 11, 9, 1.2f, 0.5f, 3).Paint(C::Clusters, 0.8f).Colours(4).Chains(L::Threads, 3),
         "chains"},
        {"The heart of the meadow hangs on two threads", G::PopAll,
         D(F::Heart, 11, 8, 3.6f).Paint(C::Halves, 2).Colours(4)},
        {"Against the clock: a staircase down from the left wall", G::TopRow,
         D(F::Stairs, 11, 7, 0.5f, 0.5f, 4).Paint(C::Diagonal, 2).Colours(4), "", true, 6},
        {"Peak: two stars in cages of stone", G::Collect,
         D(F::Rect, 11, 8)
             .Paint(C::Clusters, 0.7f)
             .Colours(4)
             .Stars(L::Low, 2)
             .Put(K::Stone, L::Cage, 0, 0.5f, 2)
             .Put(K::Ice, L::Scatter, 2)},
        {"Boss of the meadow: a hedge maze for the climber", G::Raise,
         D(F::Rect, 11, 10)
             .Paint(C::Clusters, 0.65f)
             .Colours(4)
             .Put(K::Stone, L::Walls, 0, 0.5f, 3)
             .Chains(L::Scatter, 2)
             .Put(K::Ice, L::Scatter, 2)},

        // The Forest: a fifth colour, the absorber, bombs, skulls, rum and the snowy owl.
        {"A tall pine hanging by its tip", G::PopAll,
         D(F::Pyramid, 11, 9, 0.15f).Paint(C::Bands, 2).Colours(4)},
        {"Five colours in rings round a clearing", G::PopAll,
         D(F::Ring, 11, 9, 4.6f, 2.2f).Paint(C::Rings, 1).Colours(5), "colours_5"},
        {"Against the clock: the hourglass of the woods", G::PopAll,
         D(F::Hourglass, 11, 8, 0.3f).Paint(C::Clusters, 0.75f).Colours(5), "", true},
        {"Sponges beside the big groups take their colour", G::TopRow,
         D(F::Rect, 11, 7).Paint(C::Clusters, 0.85f).Colours(5).Put(K::Absorber, L::Core, 3), "absorber",
         false, 7},
        {"Breather: a fairy ring of mushrooms", G::PopAll,
         D(F::Flowers, 11, 9, 0.5f, 0.5f, 5).Paint(C::Clusters, 0.9f).Colours(4)},
        {"Two tall trunks: burn one down with the fireball", G::Collect,
         D(F::Pillars, 11, 10, 3.0f, 0.5f, 2).Paint(C::Bands, 1).Colours(5).Stars(L::Top, 4),
         "booster_fireball"},
        {"Fern fronds with stars at their tips", G::Collect,
         D(F::Chevron, 11, 10, 3.5f).Paint(C::Diagonal, 1.5f).Colours(5).Stars(L::Tips, 5)},
        {"Bombs in the thicket blast their neighbours", G::TopRow,
         D(F::Rect, 11, 8).Paint(C::Clusters, 0.6f).Colours(5).Put(K::Bomb, L::Core, 3), "bomb", false, 8},
        {"Against the clock: crossed branches", G::PopAll,
         D(F::Saltire, 11, 9, 0.9f).Paint(C::Clusters, 0.7f).Colours(5).Put(K::Stone, L::Outline, 4), "",
         true},
        {"Breather: a round glade", G::PopAll, D(F::Disc, 11, 8, 3.8f).Paint(C::Rings, 1).Colours(4)},
        {"A crown of branches with blockers at the tips", G::TopRow,
         D(F::Crown, 11, 8, 0.5f, 0.5f, 3).Paint(C::Columns, 2).Colours(5).Put(K::Blocker, L::Tips, 3), "",
         false, 8},
        {"Skulls on the low branches knock out a bubble each", G::PopAll,
         D(F::Wave, 11, 9, 0.6f, 4.0f, 2).Paint(C::Bands, 1).Colours(5).Put(K::Skull, L::Low, 3), "skull"},
        {"Under the roots: the climber winds between walls of stone", G::Raise,
         D(F::Rect, 11, 9).Paint(C::Clusters, 0.7f).Colours(5).Put(K::Stone, L::Walls, 0, 0.5f, 3)},
        {"A bramble ball for the bomb booster", G::PopAll,
         D(F::Disc, 11, 9, 4.2f).Paint(C::Clusters, 0.5f).Colours(5), "booster_bomb"},
        {"Breather: a leaf pile with four stars", G::Collect,
         D(F::Funnel, 9, 6, 0.3f).Paint(C::Clusters, 0.9f).Colours(4).Stars(L::Scatter, 4)},
        {"Rum barrels around the stars break on the first hit", G::Collect,
         D(F::Rect, 11, 8).Paint(C::Bands, 2).Colours(5).Stars(L::Low, 3).Put(K::Rum, L::Cage, 0, 0.5f, 2),
         "rum"},
        {"Against the clock: a moth on the bark", G::PopAll,
         D(F::Butterfly, 11, 9, 2.4f).Paint(C::Rings, 1).Colours(5).Mirror(), "", true},
        {"The snowy owl's blast breaks the frozen branches", G::TopRow,
         D(F::Hourglass, 11, 8, 0.5f).Paint(C::Clusters, 0.7f).Colours(5).Put(K::Ice, L::Scatter, 6),
         "snowy_owl", false, 8},
        {"Peak: a spiral of chained leaves", G::PopAll,
         D(F::Spiral, 11, 11, 1.1f).Paint(C::Clusters, 0.75f).Colours(5).Chains(L::Outline, 4)},
        {"Boss of the forest: the great oak keeps its stars in cages of ice", G::Collect,
         D(F::Diamond, 11, 11, 0.45f, 0.7f)
             .Paint(C::Clusters, 0.55f)
             .Colours(5)
             .Stars(L::Core, 5)
             .Put(K::Ice, L::Cage, 0, 0.5f, 2)
             .Put(K::Bomb, L::Scatter, 2)
             .Put(K::Blocker, L::Outline, 3),
         "", false, 0, false, 2},

        // The Desert: the last boosters and a sixth colour; then banks, shelves and quicksand.
        {"Dunes rolling in one long wave", G::PopAll,
         D(F::Wave, 11, 8, 0.5f, 4.0f, 1).Paint(C::Bands, 1).Colours(5)},
        {"A mosaic for the multicolour ball", G::PopAll, D(F::Rect, 11, 8).Paint(C::Checker, 2).Colours(5),
         "booster_multicolor"},
        {"A cactus with stars along its arms", G::Collect,
         D(F::Cross, 11, 10, 2.0f)
             .Paint(C::Columns, 1)
             .Colours(5)
             .Bar()
             .Stars(L::Core, 5)
             .Put(K::Stone, L::Tips, 3)},
        {"Against the clock: a caravan of three islands", G::PopAll,
         D(F::Islands, 11, 9, 1.5f, 0.5f, 3).Paint(C::Clusters, 0.8f).Colours(5), "", true},
        {"Breather: three stars in the oasis", G::Collect,
         D(F::Disc, 9, 7, 3.0f).Paint(C::Rings, 1).Colours(4).Stars(L::Core, 3)},
        {"A sandstone pyramid with stones along its faces", G::PopAll,
         D(F::Pyramid, 11, 10, 0.1f).Paint(C::Bands, 1).Colours(5).Put(K::Stone, L::Outline, 6)},
        {"Six colours of a desert sunset", G::PopAll,
         D(F::Diamond, 11, 8, 0.3f, 0.8f).Paint(C::Bands, 1).Colours(6), "colours_6"},
        {"The sphinx's riddle: stars behind a shelf, one gap to bank through", G::Collect,
         D(F::Rect, 11, 9)
             .Paint(C::Clusters, 0.7f)
             .Colours(5)
             .Put(K::Stone, L::Shelf, 0, 0.6f, 1)
             .Stars(L::Behind, 4, 0.6f)},
        {"Against the clock: the scorpion's tail", G::TopRow,
         D(F::Chevron, 11, 9, 3.0f).Paint(C::Diagonal, 1).Colours(5).Mirror(), "", true, 8},
        {"Breather: a palm tree's shade", G::PopAll,
         D(F::Umbrella, 11, 8, 3.5f).Paint(C::Rings, 1).Colours(4)},
        {"The climber in the quicksand: sponges keep changing the way", G::Raise,
         D(F::Rect, 11, 10).Paint(C::Clusters, 0.55f).Colours(5).Put(K::Absorber, L::Scatter, 3)},
        {"An eye for the hidden colour: stars under a jumble", G::Collect,
         D(F::Funnel, 11, 8, 0.5f).Paint(C::Clusters, 0.4f).Colours(5).Stars(L::Low, 5), "booster_eye"},
        {"Obelisks with blockers on their points", G::PopAll,
         D(F::Pillars, 11, 10, 1.0f, 0.5f, 4).Paint(C::Bands, 2).Colours(5).Put(K::Blocker, L::Tips, 4)},
        {"A bridge over the wadi, rum barrels on the deck", G::Collect,
         D(F::Bridge, 11, 9, 2.0f)
             .Paint(C::Clusters, 0.5f)
             .Colours(5)
             .Stars(L::Top, 6)
             .Put(K::Rum, L::Low, 3)},
        {"Breather, against the clock: the sand timer", G::PopAll,
         D(F::Hourglass, 9, 8, 0.25f).Paint(C::Bands, 1).Colours(4), "", true},
        {"Skulls in the ruined arch", G::TopRow,
         D(F::Arch, 11, 9, 0.4f, 0.5f, 3)
             .Paint(C::Clusters, 0.7f)
             .Colours(5)
             .Put(K::Skull, L::Low, 3)
             .Put(K::Stone, L::Scatter, 4),
         "", false, 9},
        {"Desert roses on chained stems", G::PopAll,
         D(F::Flowers, 11, 11, 0.5f, 0.5f, 7).Paint(C::Rings, 1).Colours(5).Chains(L::Threads, 4)},
        {"Against the clock: stars on the crests of the sand", G::Collect,
         D(F::Wave, 11, 10, 0.6f, 4.0f, 3).Paint(C::Clusters, 0.6f).Colours(5).Bar(2).Stars(L::Tips, 5), "",
         true},
        {"Peak: the bazaar's lattice, ice in the knots", G::PopAll,
         D(F::Lattice, 11, 10, 0.5f, 0.5f, 3).Paint(C::Clusters, 0.7f).Colours(5).Put(K::Ice, L::Scatter, 4)},
        {"Boss of the desert: the tomb, walls of stone for the climber", G::Raise,
         D(F::Rect, 11, 12)
             .Paint(C::Clusters, 0.55f)
             .Colours(6)
             .Put(K::Stone, L::Walls, 0, 0.5f, 4)
             .Put(K::Ice, L::Scatter, 2)
             .Chains(L::Scatter, 3)},

        // The Coast: shells and nets, tides and wrecks.
        {"A sea shell curled on the sand", G::PopAll,
         D(F::Crescent, 11, 9, 4.2f, 1.5f).Paint(C::Rings, 1).Colours(5).Bar()},
        {"A fishing net with stars caught in it", G::Collect,
         D(F::Lattice, 11, 10, 0.5f, 0.5f, 4)
             .Paint(C::Bands, 2)
             .Colours(5)
             .Stars(L::Scatter, 4)
             .Chains(L::Outline, 4)},
        {"Against the clock: the tide comes in", G::PopAll, D(F::Rect, 11, 8).Paint(C::Bands, 1).Colours(5),
         "", true},
        {"The lighthouse tower, skulls at its foot", G::PopAll,
         D(F::Pyramid, 11, 11, 0.25f).Paint(C::Bands, 2).Colours(5).Put(K::Skull, L::Low, 2)},
        {"Breather: a rock pool", G::Collect,
         D(F::Ring, 9, 8, 3.5f, 1.6f).Paint(C::Rings, 1).Colours(4).Stars(L::Tips, 3)},
        {"Crab claws with blockers for pincers", G::TopRow,
         D(F::Curtains, 11, 9, 0.35f).Paint(C::Halves, 2).Colours(5).Put(K::Blocker, L::Low, 2).Mirror(), "",
         false, 6},
        {"An anchor on its chain", G::PopAll, D(F::Picture, 11, 13).Picture(kAnchor).Colours(5)},
        {"The climber on the cliff path, blockers on the ledges", G::Raise,
         D(F::Rect, 11, 11).Paint(C::Clusters, 0.5f).Colours(6).Put(K::Blocker, L::Scatter, 3)},
        {"Against the clock: jellyfish trailing threads", G::PopAll,
         D(F::Islands, 11, 10, 1.7f, 0.5f, 3).Paint(C::Rings, 1).Colours(5), "", true},
        {"Breather: a striped beach ball", G::PopAll,
         D(F::Disc, 11, 8, 3.6f).Paint(C::Columns, 2).Colours(4)},
        {"A message in a bottle: free the message, drop the glass", G::PopAll,
         D(F::Picture, 11, 11).Picture(kBottle).Bar().Colours(6)},
        {"A starfish with a star on each arm", G::Collect,
         D(F::Saltire, 11, 10, 1.6f).Paint(C::Rings, 1.5f).Colours(5).Bar().Stars(L::Tips, 5)},
        {"Against the clock: a fish of many scales", G::PopAll,
         D(F::Picture, 11, 10).Picture(kFish).Colours(5), "", true},
        {"A coral reef with ice on the branch tips", G::TopRow,
         D(F::Fringe, 11, 10, 0.5f, 0.5f, 2).Paint(C::Clusters, 0.6f).Colours(6).Put(K::Ice, L::Tips, 4), "",
         false, 8},
        {"Breather: the harbour wall", G::PopAll,
         D(F::Arch, 11, 7, 0.5f, 0.5f, 2).Paint(C::Bands, 1).Colours(4)},
        {"Against the clock: the ship's wheel", G::Collect,
         D(F::Ring, 11, 11, 5.0f, 1.6f).Paint(C::Clusters, 0.7f).Colours(5).Stars(L::Outline, 5), "", true},
        {"Sunken chests: rum barrels in the hold", G::PopAll,
         D(F::Rect, 11, 10).Paint(C::Clusters, 0.6f).Colours(6).Put(K::Rum, L::Low, 5).Chains(L::Core, 3)},
        {"The whirlpool pulls at the top row", G::TopRow,
         D(F::Spiral, 11, 11, 1.3f).Paint(C::Clusters, 0.65f).Colours(6), "", false, 8},
        {"Peak: the sea wall, sponges between its stones", G::PopAll,
         D(F::Rect, 11, 11)
             .Paint(C::Clusters, 0.6f)
             .Colours(6)
             .Put(K::Absorber, L::Core, 4)
             .Put(K::Blocker, L::Scatter, 2)},
        {"Boss of the coast: the kraken's arms, a star at every tip", G::Collect,
         D(F::Fringe, 11, 12, 0.5f, 0.5f, 4)
             .Paint(C::Clusters, 0.55f)
             .Colours(6)
             .Stars(L::Tips, 8)
             .Put(K::Skull, L::Scatter, 2)
             .Put(K::Bomb, L::Core, 2)
             .Chains(L::Scatter, 3)},

        // Candy Land: sweets of every shape, traps inside them.
        {"A lollipop on its stick", G::PopAll, D(F::Chandelier, 11, 10, 2.6f).Paint(C::Rings, 1).Colours(5)},
        {"Candy stripes hide five stars", G::Collect,
         D(F::Rect, 11, 9).Paint(C::Diagonal, 1).Colours(6).Stars(L::Scatter, 5)},
        {"Against the clock: gumdrops on strings", G::PopAll,
         D(F::Flowers, 11, 11, 0.5f, 0.5f, 6).Paint(C::Clusters, 0.85f).Colours(5), "", true},
        {"A gingerbread house", G::TopRow, D(F::Picture, 11, 10).Picture(kHouse).Colours(5), "", false, 2},
        {"Breather, against the clock: a bowl of jelly beans", G::PopAll,
         D(F::Rect, 9, 6).Paint(C::Clusters, 0.9f).Colours(4), "", true},
        {"A chocolate bar with frozen squares", G::Collect,
         D(F::Checks, 11, 10, 2.0f)
             .Paint(C::Clusters, 0.7f)
             .Colours(6)
             .Bar(2)
             .Stars(L::Top, 4)
             .Put(K::Ice, L::Scatter, 4)},
        {"A candy cane", G::TopRow, D(F::Wave, 11, 10, 0.8f, 3.5f, 1).Paint(C::Diagonal, 1).Colours(5).Bar(2),
         "", false, 8},
        {"The climber tunnels through a layer cake", G::Raise,
         D(F::Rect, 11, 11).Paint(C::Bands, 1).Colours(6).Chains(L::Scatter, 4)},
        {"Against the clock: sprinkles everywhere", G::PopAll,
         D(F::Rect, 11, 8).Paint(C::Clusters, 0.35f).Colours(6), "", true},
        {"Breather: a cupcake", G::PopAll, D(F::Umbrella, 11, 9, 3.8f).Paint(C::Bands, 1).Colours(4)},
        {"Against the clock: a toffee lattice", G::TopRow,
         D(F::Lattice, 11, 10, 0.5f, 0.5f, 2).Paint(C::Clusters, 0.7f).Colours(5), "", true, 8},
        {"A box of bonbons behind stone walls", G::Collect,
         D(F::Checks, 11, 10, 3.0f)
             .Paint(C::Clusters, 0.75f)
             .Colours(6)
             .Stars(L::Core, 4)
             .Put(K::Stone, L::Outline, 5)},
        {"A sugar heart in chains", G::PopAll,
         D(F::Heart, 11, 10, 4.4f).Paint(C::Halves, 2).Colours(6).Chains(L::Outline, 4)},
        {"Liquorice knots with blockers in the middle", G::Collect,
         D(F::Saltire, 11, 11, 1.0f)
             .Paint(C::Clusters, 0.7f)
             .Colours(5)
             .Stars(L::Tips, 6)
             .Put(K::Blocker, L::Core, 4)},
        {"Breather: a marshmallow cloud", G::Collect,
         D(F::Disc, 11, 8, 3.3f).Paint(C::Clusters, 0.9f).Colours(4).Bar().Stars(L::Core, 4)},
        {"Against the clock: bonbons that explode", G::PopAll,
         D(F::Rect, 11, 9).Paint(C::Clusters, 0.6f).Colours(6).Put(K::Bomb, L::Core, 4), "", true},
        {"A sponge cake, sponges in every layer", G::PopAll,
         D(F::Rect, 11, 11).Paint(C::Bands, 2).Colours(6).Put(K::Absorber, L::Scatter, 4)},
        {"Crossbones of liquorice, skulls at the ends", G::Collect,
         D(F::Saltire, 11, 10, 1.4f)
             .Paint(C::Rings, 1)
             .Colours(6)
             .Bar()
             .Stars(L::Scatter, 5)
             .Put(K::Skull, L::Tips, 4)},
        {"Peak: an ice-cream cone with frosted edges", G::Collect,
         D(F::Funnel, 11, 12, 0.1f)
             .Paint(C::Rings, 1)
             .Colours(6)
             .Stars(L::Scatter, 6)
             .Put(K::Ice, L::Outline, 8)},
        {"Boss of candy land: the candy castle", G::TopRow,
         D(F::Picture, 11, 12)
             .Picture(kCastle)
             .Colours(6)
             .Put(K::Blocker, L::Scatter, 3)
             .Put(K::Bomb, L::Core, 2),
         "", false, 9},

        // The Snowfields: ice, flakes and crevasses.
        {"A snowflake", G::PopAll, D(F::Picture, 11, 12).Picture(kSnowflake).Colours(5)},
        {"Icicles with stars frozen at their tips", G::Collect,
         D(F::Fringe, 11, 10, 0.5f, 0.5f, 1)
             .Paint(C::Clusters, 0.6f)
             .Colours(6)
             .Stars(L::Tips, 5)
             .Put(K::Ice, L::Outline, 4)},
        {"Against the clock: a snowball rolling", G::PopAll,
         D(F::Disc, 11, 10, 4.4f).Paint(C::Clusters, 0.6f).Colours(5), "", true},
        {"The climber leaves the igloo by its door", G::Raise,
         D(F::Arch, 11, 11, 0.3f, 0.5f, 4).Paint(C::Rings, 1).Colours(6).Put(K::Ice, L::Scatter, 4)},
        {"Breather: a snowman", G::PopAll, D(F::Picture, 11, 10).Picture(kSnowman).Colours(4)},
        {"A frozen lake: every star under ice", G::Collect,
         D(F::Rect, 11, 9)
             .Paint(C::Clusters, 0.7f)
             .Colours(6)
             .Stars(L::Scatter, 4)
             .Put(K::Ice, L::Cage, 0, 0.5f, 2)},
        {"Pines in the snow", G::TopRow,
         D(F::Crown, 11, 11, 0.5f, 0.5f, 3).Paint(C::Bands, 2).Colours(6).Put(K::Ice, L::Tips, 3), "", false,
         9},
        {"The climber on the glacier, walls of ice", G::Raise,
         D(F::Rect, 11, 12).Paint(C::Clusters, 0.6f).Colours(6).Put(K::Ice, L::Walls, 0, 0.5f, 3)},
        {"Against the clock: an avalanche down the steps", G::PopAll,
         D(F::Stairs, 11, 11, 0.5f, 0.5f, 5).Paint(C::Clusters, 0.65f).Colours(6), "", true},
        {"Breather: a snow angel", G::PopAll,
         D(F::Butterfly, 11, 9, 2.3f).Paint(C::Bands, 1).Colours(4).Mirror().Bar()},
        {"Sled tracks with blockers down the middle", G::TopRow,
         D(F::Rect, 11, 10).Paint(C::Columns, 1).Colours(6).Put(K::Blocker, L::Column, 3), "", false, 9},
        {"The climber under an ice shelf", G::Raise,
         D(F::Rect, 11, 11).Paint(C::Clusters, 0.6f).Colours(6).Put(K::Ice, L::Shelf, 0, 0.4f, 2)},
        {"Frost flowers on chained stems", G::PopAll,
         D(F::Flowers, 11, 12, 0.5f, 0.5f, 8).Paint(C::Clusters, 0.8f).Colours(6).Chains(L::Threads, 5)},
        {"A hailstorm of skulls", G::Collect,
         D(F::Rect, 11, 10)
             .Paint(C::Clusters, 0.45f)
             .Colours(6)
             .Stars(L::Low, 5)
             .Put(K::Skull, L::Scatter, 4)},
        {"Breather, against the clock: a pair of mittens", G::PopAll,
         D(F::Pillars, 11, 8, 3.5f, 0.5f, 2).Paint(C::Columns, 2).Colours(4), "", true},
        {"The climber in the crevasse", G::Raise,
         D(F::Hourglass, 11, 11, 0.45f).Paint(C::Clusters, 0.55f).Colours(6).Put(K::Stone, L::Outline, 6)},
        {"Northern lights, sponges in the glow", G::PopAll,
         D(F::Wave, 11, 12, 0.8f, 4.0f, 2)
             .Paint(C::Diagonal, 1)
             .Colours(6)
             .Bar()
             .Put(K::Absorber, L::Scatter, 3)},
        {"The ice palace: stars inside the frozen spires", G::Collect,
         D(F::Pillars, 11, 12, 1.0f, 0.5f, 5)
             .Paint(C::Bands, 2)
             .Colours(6)
             .Stars(L::Core, 5)
             .Put(K::Ice, L::Tips, 3)},
        {"Peak: the polar bear's den", G::TopRow,
         D(F::Ring, 11, 12, 5.4f, 2.5f)
             .Paint(C::Clusters, 0.55f)
             .Colours(6)
             .Put(K::Blocker, L::Core, 3)
             .Put(K::Bomb, L::Scatter, 2),
         "", false, 10},
        {"Boss of the snowfields: the glacier's heart in a cage of ice", G::Collect,
         D(F::Disc, 11, 12, 5.0f)
             .Paint(C::Clusters, 0.5f)
             .Colours(6)
             .Stars(L::Core, 4)
             .Put(K::Ice, L::Cage, 0, 0.5f, 1)
             .Chains(L::Outline, 4)},

        // The Night Sky: the hardest boards of the game.
        {"A crescent moon", G::PopAll,
         D(F::Crescent, 11, 11, 4.8f, 2.5f).Paint(C::Clusters, 0.6f).Colours(6).Bar()},
        {"A constellation: stars on four threads", G::Collect,
         D(F::Islands, 11, 10, 1.2f, 0.5f, 4).Paint(C::Clusters, 0.7f).Colours(6).Stars(L::Core, 6)},
        {"Against the clock: a comet's tail", G::PopAll,
         D(F::Chevron, 11, 11, 4.0f).Paint(C::Rings, 1).Colours(6), "", true, 0, false, 2},
        {"The climber up the beanstalk", G::Raise,
         D(F::Rect, 11, 12).Paint(C::Clusters, 0.5f).Colours(6).Put(K::Stone, L::Walls, 0, 0.5f, 4)},
        {"Breather: shooting stars", G::Collect,
         D(F::Fringe, 9, 8, 0.5f, 0.5f, 1).Paint(C::Clusters, 0.85f).Colours(5).Stars(L::Tips, 4)},
        {"A planet in its orbit", G::Collect,
         D(F::Ring, 11, 12, 5.2f, 1.4f)
             .Paint(C::Clusters, 0.6f)
             .Colours(6)
             .Stars(L::Outline, 5)
             .Put(K::Stone, L::Scatter, 4)},
        {"Against the clock: a meteor shower", G::TopRow,
         D(F::Rect, 11, 10)
             .Paint(C::Clusters, 0.5f)
             .Colours(6)
             .Put(K::Skull, L::Scatter, 4)
             .Put(K::Bomb, L::Core, 2),
         "", true, 9},
        {"The climber through the asteroid belt", G::Raise,
         D(F::Rect, 11, 12).Paint(C::Clusters, 0.4f).Colours(6).Put(K::Stone, L::Scatter, 8)},
        {"Against the clock: a spiral galaxy", G::PopAll,
         D(F::Spiral, 11, 12, 1.5f).Paint(C::Clusters, 0.6f).Colours(6), "", true},
        {"Breather: the night owl", G::PopAll, D(F::Picture, 11, 11).Picture(kOwl).Colours(5)},
        {"A black hole swallows colours", G::TopRow,
         D(F::Ring, 11, 12, 5.4f, 2.0f).Paint(C::Rings, 1).Colours(6).Put(K::Absorber, L::Core, 4), "", false,
         10},
        {"A satellite with chained panels", G::Collect,
         D(F::Cross, 11, 12, 2.0f)
             .Paint(C::Clusters, 0.6f)
             .Colours(6)
             .Bar()
             .Stars(L::Core, 8)
             .Chains(L::Outline, 5)},
        {"Against the clock: the great bear's stars", G::Collect,
         D(F::Stairs, 11, 10, 0.5f, 0.5f, 3).Paint(C::Clusters, 0.55f).Colours(6).Stars(L::Low, 7), "", true},
        {"An eclipse, the corona frozen", G::Collect,
         D(F::Disc, 11, 12, 5.2f).Paint(C::Rings, 1).Colours(6).Stars(L::Core, 4).Put(K::Ice, L::Outline, 6)},
        {"Breather: paper lanterns", G::PopAll,
         D(F::Islands, 11, 9, 1.5f, 0.5f, 3).Paint(C::Bands, 1).Colours(5)},
        {"Against the clock: a rocket on the pad", G::PopAll,
         D(F::Pyramid, 11, 12, 0.2f).Paint(C::Clusters, 0.55f).Colours(6).Put(K::Bomb, L::Core, 2), "", true},
        {"Saturn's rings: blockers and barrels in orbit", G::PopAll,
         D(F::Wave, 11, 12, 0.4f, 5.0f, 2)
             .Paint(C::Clusters, 0.55f)
             .Colours(6)
             .Put(K::Blocker, L::Scatter, 3)
             .Put(K::Rum, L::Scatter, 3)},
        {"The milky way: seven stars in a jumble", G::Collect,
         D(F::Rect, 11, 12).Paint(C::Clusters, 0.35f).Colours(6).Stars(L::Low, 7).Chains(L::Scatter, 4)},
        {"Peak: a starry lattice", G::TopRow,
         D(F::Lattice, 11, 12, 0.5f, 0.5f, 3)
             .Paint(C::Clusters, 0.5f)
             .Colours(6)
             .Put(K::Ice, L::Scatter, 4)
             .Put(K::Skull, L::Low, 2),
         "", false, 10},
        {"The summit: the climber's last climb past every trap", G::Raise,
         D(F::Rect, 11, 13)
             .Paint(C::Clusters, 0.5f)
             .Colours(6)
             .Put(K::Stone, L::Walls, 0, 0.5f, 4)
             .Put(K::Ice, L::Scatter, 3)
             .Chains(L::Scatter, 3)
             .Put(K::Bomb, L::Core, 2)
             .Put(K::Absorber, L::Scatter, 2)},
    };
}

// Takes the index inside a section, counted from 0. With twenty levels to a section the peaks fall
// on 3, 8, 13 and 18, the breathers on 4, 9 and 14, and the boss on 19. The table's ideas are
// written to fit these slots.
PlanRole RoleAt(int inSection) {
    // Must come before the breather test: 19 % 5 is 4, so the other way round the last level of a
    // section would come out as a breather and no section would have a boss.
    if (inSection == kSectionLength - 1) return PlanRole::Boss;
    if (inSection % 5 == 4) return PlanRole::Breather;
    if (inSection % 5 == 3) return PlanRole::Peak;
    return PlanRole::Climb;
}

// The bands of the careful player: high at the start of the game, lower section by section; a
// section's levels climb towards its peaks, breathers let go, and the boss is the hardest of all.
// A limit at the median need is won half the time, so no band asks for less than half.
std::pair<float, float> Band(int section, int inSection, PlanRole role, bool lesson) {
    // The divisor is the index of the last of the seven sections. It has to follow if sections are
    // added: an eighth would give s = 7/6 and take the boss's lower edge to about 0.48, under the
    // half promised above.
    const float s = static_cast<float>(section) / 6.0f;  // 0 … 1 over the game
    // Runs through 0, 0.25, 0.5 and 0.75 in each group of five, the last being the peak. The fifth
    // level would get 1, but it is a breather or the boss, and their cases don't use this value.
    const float climb = static_cast<float>(inSection % 5) / 4.0f;
    switch (role) {
        case PlanRole::Breather:
            // Falls only from 0.9 to 0.8 over the whole game. A lesson makes no difference here,
            // as this case returns without looking at it.
            return {0.9f - 0.1f * s, 1.0f};
        case PlanRole::Boss: {
            // From 0.6 in the first section down to 0.5 in the last, the lowest edge that any role
            // gets in the seven sections. The width of 0.15 is narrower than the 0.2 of a climb,
            // so a boss in the last section has to land between 0.5 and 0.65.
            const float lo = 0.6f - 0.1f * s;
            return {lo, lo + 0.15f};
        }
        case PlanRole::Peak:
        case PlanRole::Climb: {
            // A level that teaches skips the climb towards the peak. Level 24 shows the effect: it
            // is a peak in the second section (s = 1/6) with a lesson, so its band starts at about
            // 0.84, where the formula below would give about 0.74.
            if (lesson) return {0.85f - 0.05f * s, 1.0f};
            // Peaks share this line with climbs and are harder only because climb has reached 0.75
            // by then. In the first section that gives 0.85, 0.825, 0.8 and 0.775. In the last
            // section a peak comes to 0.85 - 0.2 - 0.075 = 0.575.
            const float lo = 0.85f - 0.2f * s - 0.1f * climb;
            // The cap matters early in the game: 0.85 + 0.2 would be 1.05, a rate no board can
            // reach. From the middle on it has no effect, for example 0.75 to 0.95 at s = 0.5.
            return {lo, std::min(1.0f, lo + 0.2f)};
        }
    }
    // Reached only by a role that no case names. It then gets the widest band, which accepts any
    // win rate. With no default label in the switch, compilers can warn when a new role is added
    // but not handled.
    return {0.0f, 1.0f};
}

}  // namespace

// Gives a short label for output. The pointer is to a literal, so the caller neither frees it nor
// copies it to keep it. Raise reads "climber", so the label can't be turned back into the
// enumerator's name.
const char* ToString(PlanGoal goal) {
    switch (goal) {
        case PlanGoal::PopAll:
            return "pop all";
        case PlanGoal::Collect:
            return "collect";
        case PlanGoal::TopRow:
            return "top row";
        case PlanGoal::Raise:
            return "climber";
    }
    // Stands for a value outside the cases, so that the result is never null and can be printed as
    // it is.
    return "?";
}

// Works like the overload for goals. Its labels are separate from the words "Peak" or "Boss" in
// the table's ideas, so changing one leaves the other as it was.
const char* ToString(PlanRole role) {
    switch (role) {
        case PlanRole::Climb:
            return "climb";
        case PlanRole::Peak:
            return "peak";
        case PlanRole::Breather:
            return "breather";
        case PlanRole::Boss:
            return "boss";
    }
    return "?";
}

// Goes through the table once and fills one plan per entry, in table order, so plan[i] is level i
// + 1. The steps build on each other: the role needs the index in the section, the band needs the
// role and the lesson, and the bounds on the need come last because they use the number and the
// role.
std::vector<LevelPlan> MakeLevelPlan() {
    // Held in a local because the loop refers to its elements by reference, so the table must
    // outlive the loop.
    std::vector<Entry> entries = Entries();
    std::vector<LevelPlan> plan;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        LevelPlan p;
        // Numbers start at 1 while sections and the index in a section start at 0. Index 45
        // becomes level 46 in section 2, at place 5 of it, which is a climb.
        p.number = static_cast<int>(i) + 1;
        p.idea = e.idea;
        p.lesson = e.lesson;
        p.section = static_cast<int>(i) / kSectionLength;
        const int inSection = static_cast<int>(i) % kSectionLength;
        p.role = RoleAt(inSection);
        p.goal = e.goal;
        p.timed = e.timed;
        // A copy, so that cutting the rows below changes the plan and not the table. The rows
        // written in an entry are thus a wish: the summit's 13 come down to kRowsInView, while the
        // one entry marked taller keeps its 18.
        p.design = e.design.d;
        // The level starts with its whole board below the header: the view shows eleven rows.
        if (!e.taller) p.design.rows = std::min(p.design.rows, kRowsInView);
        // Copied for every goal, so read it together with the goal: a 0 on the other levels only
        // means that the entry didn't give a count.
        p.topRowCount = e.topRow;
        p.seed = e.seed;
        // On a clear-the-board level the last bubbles of a colour are all that is left to do.
        p.currentColours = e.goal == PlanGoal::PopAll;
        // Taken by value and left non-const because the next step may still raise the lower edge.
        // The lesson must already be in the plan at this point, or teaching levels would get the
        // harder band.
        auto [lo, hi] = Band(p.section, inSection, p.role, !p.lesson.empty());
        // The first levels teach; they are won nearly always.
        if (p.number <= 6) lo = std::max(lo, 0.9f), hi = 1.0f;
        p.minWinRate = lo;
        p.maxWinRate = hi;
        // How far into the game the level is, 0 for the first and 1 for the last. That holds only
        // while kPlannedLevels equals the number of entries: with a longer table the last levels
        // would go past 1, and the bounds below would keep growing beyond their intended end.
        const float depth = static_cast<float>(i) / (kPlannedLevels - 1);
        // The cast drops the fraction, so the bound rises in whole steps from 4 to 10. Level 71
        // has depth 70/139, about 0.504, which times 6 is 3.02 and gives 4 + 3 = 7. Breathers stay
        // at 4 however late they come, and the first three levels may need as little as 3.
        p.minNeed = p.number <= 3 ? 3 : p.role == PlanRole::Breather ? 4 : 4 + static_cast<int>(depth * 6.0f);
        // Grows from 30 to 55 over the game, with 10 more for a boss. Level 71 gets 30 + 12 = 42,
        // the boss at level 20 gets 30 + 3 + 10 = 43, and the last boss gets 65. It stays well
        // above minNeed for every level, so the range is never empty.
        p.maxNeed = 30 + static_cast<int>(depth * 25.0f) + (p.role == PlanRole::Boss ? 10 : 0);
        // Has to stay the last use of p in the loop, since the move may leave its texts and its
        // design empty. The next round starts with a fresh plan.
        plan.push_back(std::move(p));
    }
    return plan;
}

}  // namespace qv
