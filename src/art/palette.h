#pragma once
// The bubble palette: based on the Okabe-Ito colours, which stay apart for the common kinds of
// colour blindness, with a symbol per colour for players who switch symbols on.

#include <array>

#include "platform/math.h"

namespace qv::Palette {

inline constexpr std::array<Color, 8> kBubbleColors = {
    Color::Hex(0xD55E00),  // vermilion
    Color::Hex(0x0072B2),  // blue
    Color::Hex(0xF0E442),  // yellow
    Color::Hex(0x009E73),  // bluish green
    Color::Hex(0xCC79A7),  // reddish purple
    Color::Hex(0x56B4E9),  // sky blue
    Color::Hex(0xE69F00),  // orange
    Color::Hex(0xF2F2F2),  // white
};

Color BubbleColor(int index);

}  // namespace qv::Palette
