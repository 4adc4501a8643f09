/*
 * Samples the curve in the chord's own frame: u runs from -m to m along the chord, and the
 * sideways offset h - h * u² / m² is h at the midpoint and zero at both ends.
 */
#include "shooting/trajectory/proc_curve.h"

#include "toolkit/geometry/line_segment.h"

namespace qv::ProcCurve {

std::vector<Vector2> ArcCurve2D(Vector2 start, Vector2 end, int sidePointsNumber, float h) {
    const int n = sidePointsNumber > 1 ? sidePointsNumber : 1;
    const Vector2 d = end - start;
    const Vector2 halfD = d / 2.0f;
    const Vector2 mid = start + halfD;
    const float m = d.Magnitude() / 2.0f;
    // D turned a quarter turn clockwise: the right-hand side of start -> end.
    const Vector2 side = Geom2::Unit(Vector2{d.y, -d.x});
    // A chord of length 4 with h = 1 gives a = -0.25, so the offset at u = 1 is 0.75. Coinciding
    // ends would divide by zero; they yield equal points instead.
    const float a = m != 0.0f ? -h / (m * m) : 0.0f;
    const auto offset = [a, h](float u) { return a * u * u + h; };
    const float fn = static_cast<float>(n);

    std::vector<Vector2> points;
    points.reserve(static_cast<std::size_t>(2 * n + 1));
    points.push_back(start);
    for (int j = n - 1; j >= 1; --j) {
        const float f = static_cast<float>(j) / fn;
        points.push_back(mid - halfD * f + side * offset(m * f));
    }
    for (int i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) / fn;
        points.push_back(mid + halfD * f + side * offset(m * f));
    }
    points.push_back(end);
    return points;
}

}  // namespace qv::ProcCurve
