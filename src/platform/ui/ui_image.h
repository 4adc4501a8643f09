#pragma once
// A picture stretched over its element's rectangle. Without a sprite it is a plain rectangle of its
// colour (faders, bars). Filled images show only fillAmount of the picture, cut horizontally,
// vertically or as a sweep around the centre (star strips, progress bars, countdown rings); sliced
// images keep their border pixels unstretched so one panel picture fits any size.

#include <cmath>

#include "platform/math.h"
#include "platform/sprite.h"
#include "platform/ui/ui_graphic.h"

namespace qv {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts. Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1.
// Radial360: Bottom 0, Right 1, Top 2, Left 3.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// Border widths in sprite pixels.
struct ImageBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

class UIImage final : public UIGraphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Share shown, 0..1 (values outside are read as the nearest end).
    float fillAmount = 1.0f;
    // Sliced: the unstretched border of the picture, and canvas units per sprite pixel of it.
    ImageBorder border;
    float borderScale = 1.0f;

    float FillAmount() const { return std::isfinite(fillAmount) ? Mathf::Clamp01(fillAmount) : 0.0f; }
    // Sizes the element to the sprite's pixels (one canvas unit each).
    void SetNativeSize();
};

}  // namespace qv
