#pragma once
// Draws a line (or lines) of text at its object's transform, so game code can show numbers and
// captions without knowing the font library. Sorted together with sprites by layer, order and age.

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace qv {

enum class TextAlignment { Left, Center, Right };

class TextRenderer : public Component {
public:
    std::string text;
    // Height of the font's em square: world units, or screen pixels when sizeInPixels or
    // screenSpace is set.
    float fontSize = 0.5f;
    bool sizeInPixels = false;
    bool bold = false;
    Color color = Color::White();
    // Where the object's position sits on the text: its left end, middle or right end; the text
    // is always centred vertically on the position.
    TextAlignment alignment = TextAlignment::Center;
    // The position is in screen pixels (origin bottom-left) instead of world units.
    bool screenSpace = false;
    // A soft copy drawn behind the text keeps it readable over busy pictures; the offset is a share
    // of the font size (x right, y up).
    bool shadow = false;
    Color shadowColor{0.0f, 0.0f, 0.08f, 0.5f};
    Vector2 shadowOffset{0.06f, -0.06f};
    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace qv
