#pragma once
// A text inside its element's rectangle, drawn with the back end's font. Lines break at '\n' and,
// when wrap is on, between words where a line would be wider than the rectangle.
// Texts do not take the pointer unless asked, so captions and counters never block what lies
// under them.

#include <string>

#include "platform/ui/ui_graphic.h"

namespace qv {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class UIText final : public UIGraphic {
public:
    UIText() { raycastTarget = false; }

    std::string text;
    // Height of the font's em square in canvas units.
    float fontSize = 28.0f;
    bool bold = false;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Distance between line starts as a share of the font size.
    float lineSpacing = 1.15f;
    // A text that may be longer than its box (a player's name, a reward) shrinks until it fits,
    // down to this size (canvas units; 0 keeps fontSize always). A single line still too wide at
    // that size is cut and ends in "…".
    float minFontSize = 0.0f;
    // A soft copy behind the text; the offset is a share of the font size (x right, y up).
    bool shadow = false;
    Color shadowColor{0.0f, 0.0f, 0.08f, 0.5f};
    Vector2 shadowOffset{0.06f, -0.06f};

    // 0 left, 0.5 centre, 1 right; 1 top, 0.5 middle, 0 bottom.
    float HorizontalShare() const { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }
    float VerticalShare() const { return 1.0f - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f; }
};

}  // namespace qv
