#pragma once
// Draws a sprite at its object's transform. Higher sortingOrder draws on top; sortingLayer groups
// orders (world layers below UI). Pure data here: back ends do the drawing.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace qv {

class SpriteRenderer : public Component {
public:
    SpritePtr sprite;
    Color color = Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // World size override; zero means the sprite's own size in units.
    Vector2 size{};

    Vector2 DrawSize() const {
        return (size.x > 0 || size.y > 0) ? size : (sprite ? sprite->SizeInUnits() : Vector2{});
    }
};

}  // namespace qv
