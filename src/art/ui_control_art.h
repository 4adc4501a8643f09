#pragma once
// Pictures of the interface controls, in the look of the panels and buttons: the slider's groove,
// fill and knob, the toggle's box and check mark. Bars are drawn to be sliced (rounded ends of
// half their height), so one picture serves any length.

#include <string>

#include "art/canvas.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace qv::art {

// The control picture of this name ("slider_track", "slider_fill", "slider_knob", "toggle_box",
// "toggle_check"), or nullptr for any other name.
SpritePtr PaintControlSprite(const std::string& name);
// The left and right border to slice the bars by, in their pixels: the rounded ends stay round at
// any length. The bars are one rounded end high, so they take no top or bottom border.
inline constexpr float kSliderBarBorder = 20.0f;

void PaintSliderTrack(Canvas& c);
void PaintSliderFill(Canvas& c, Color top, Color bottom);
void PaintSliderKnob(Canvas& c);
void PaintToggleBox(Canvas& c);
void PaintToggleCheck(Canvas& c);

}  // namespace qv::art
