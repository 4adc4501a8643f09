#pragma once
// What the game shows, as JSON for a host that drives it from outside (the browser tests): the
// scene, the top window, and every button a press would reach, at its centre in window points,
// with the texts it shows; every label shown, by name; in a level, whether the launcher takes a
// shot now and, when it does, "aimAt": the window point where a finger would aim the auto-player's
// best shot.
//   {"scene": "map", "window": "", "aim": false,
//    "buttons": [{"name": "PlayButton", "x": 270, "y": 568, "text": "Play"}], "texts": {"Coins": "100"}}

#include <functional>
#include <string>

#include "platform/math.h"

namespace qv {

class Runtime;

// toWindow maps a point of the game area (screen pixels, origin bottom left) to window points.
std::string DescribeScreen(Runtime& rt, const std::function<Vector2(Vector2)>& toWindow);

}  // namespace qv
