#include "art/palette.h"

namespace qv::Palette {

Color BubbleColor(int index) {
    int n = static_cast<int>(kBubbleColors.size());
    int i = ((index % n) + n) % n;
    return kBubbleColors[static_cast<std::size_t>(i)];
}

}  // namespace qv::Palette
