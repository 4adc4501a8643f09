#pragma once
// What the game shows, as JSON for a host that drives it from outside (the browser tests): the
// scene, the top window, and every button a press would reach, at its centre in window points.
//   {"scene": "map", "window": "Level window", "buttons": [{"name": "Play", "x": 270, "y": 568}]}

#include <functional>
#include <string>

#include "platform/math.h"

namespace qv {

class Runtime;

// toWindow maps a point of the game area (screen pixels, origin bottom left) to window points.
std::string DescribeScreen(Runtime& rt, const std::function<Vector2(Vector2)>& toWindow);

}  // namespace qv
