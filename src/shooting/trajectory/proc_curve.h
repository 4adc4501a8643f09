#pragma once
// Procedural curves for the launcher's bubble moves.

#include <vector>

#include "platform/math.h"

namespace qv::ProcCurve {

// 2n + 1 points of a parabola from start to end (n = sidePointsNumber, at least 1) whose apex
// sits h away from the midpoint: h > 0 bows to the right of start -> end, h < 0 to the left.
std::vector<Vector2> ArcCurve2D(Vector2 start, Vector2 end, int sidePointsNumber, float h);

}  // namespace qv::ProcCurve
