/*
 * Finds a bubble colour, wrapping the index.
 */
#include "art/palette.h"

namespace qv::Palette {

const BubbleColour& Bubble(int index) {
    int n = static_cast<int>(kBubbleColors.size());
    // With 8 colours, -1 % 8 is -1, and adding 8 gives 7.
    int i = ((index % n) + n) % n;
    return kBubbleColors[static_cast<std::size_t>(i)];
}

Color BubbleColor(int index) {
    return Bubble(index).color;
}

std::string_view BubbleColorName(int index) {
    return Bubble(index).name;
}

}  // namespace qv::Palette
