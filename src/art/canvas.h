#pragma once
// A painting surface for the procedural art: premultiplied float colour, y up, with pixel centres at
// (x + 0.5, y + 0.5). Painters return a straight colour whose alpha already holds the pixel's
// coverage; the canvas blends it over what is there and finally turns into a Sprite.

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/sprite.h"

namespace qv::art {

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Blends a straight colour (its alpha times coverage) over the pixel; x, y count from bottom-left.
    void Blend(int x, int y, Color c, float coverage = 1.0f);
    // Calls paint(px, py) for every pixel centre and blends the colour it returns.
    template <class Painter>
    void Paint(Painter&& paint);
    Color Get(int x, int y) const;  // straight colour
    // Lays a finished smaller picture over this one with its bottom-left corner at (left, bottom);
    // what falls outside is cut off.
    void Stamp(const Canvas& piece, int left, int bottom);

    // The finished picture: straight alpha, lightly dithered, transparent pixels carrying the colour
    // of their neighbours so that filtered edges do not darken.
    SpritePtr ToSprite(const std::string& name, float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f}) const;

private:
    struct Px {
        float r = 0, g = 0, b = 0, a = 0;  // premultiplied
    };
    int width_;
    int height_;
    std::vector<Px> px_;
};

template <class Painter>
void Canvas::Paint(Painter&& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Color c = paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (c.a > 0.0f) Blend(x, y, c, 1.0f);
        }
    }
}

}  // namespace qv::art
