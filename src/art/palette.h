#pragma once
// The bubble colours: based on the Okabe-Ito colours, which stay apart for the common kinds of
// colour blindness. One entry per colour holds its name (the catalog and the quests call the colour
// by it), what it looks like and the symbol drawn on it for players who switch symbols on, so a
// name can never drift away from its picture.

#include <array>
#include <string_view>

#include "platform/math.h"

namespace qv::Palette {

// Shapes of the colour-blind symbols. None is a star: stars on bubbles are the collectibles.
enum class Symbol { Triangle, Diamond, Square, Ring, Crescent, Hexagon, Plus, Cross };

struct BubbleColour {
    std::string_view name;
    Color color;
    Symbol symbol;
};

// Index i is the picture "bubble_i".
inline constexpr std::array<BubbleColour, 8> kBubbleColors = {{
    {"red", Color::Hex(0xD55E00), Symbol::Triangle},    // vermilion
    {"green", Color::Hex(0x009E73), Symbol::Diamond},   // bluish green
    {"blue", Color::Hex(0x0072B2), Symbol::Square},     // blue
    {"yellow", Color::Hex(0xF0E442), Symbol::Ring},     // yellow
    {"pink", Color::Hex(0xCC79A7), Symbol::Crescent},   // reddish purple
    {"orange", Color::Hex(0xE69F00), Symbol::Hexagon},  // orange
    {"sky blue", Color::Hex(0x56B4E9), Symbol::Plus},   // sky blue
    {"white", Color::Hex(0xF2F2F2), Symbol::Cross},     // white
}};

// Indices wrap around, so any index names a colour.
const BubbleColour& Bubble(int index);
Color BubbleColor(int index);
std::string_view BubbleColorName(int index);

}  // namespace qv::Palette
