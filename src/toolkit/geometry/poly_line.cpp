/*
 * Turns a list of vertices into segments and running lengths, then answers questions about
 * distance along the path, neighbours and self-crossing. Both constructors store the vertices
 * before calling Build, which derives the other two lists from them. The lists share indices:
 * segment k starts at vertex k and at length k, and the position lookup depends on that.
 */
#include "toolkit/geometry/poly_line.h"

#include <algorithm>

namespace qv {

PolyLine::PolyLine(const std::vector<Vector2>& points) {
    linePoints.reserve(points.size());
    for (Vector2 p : points) linePoints.emplace_back(p.x, p.y, 0.0f);
    Build();
}

PolyLine::PolyLine(const std::vector<Vector3>& points) : linePoints(points) {
    Build();
}

void PolyLine::Build() {
    const std::size_t n = linePoints.size();
    // Even an empty path gets one zero length. Vertices (0,0), (3,4), (3,10) give lengths 0, 5,
    // 11.
    lengths.assign(1, 0.0f);
    if (n < 2) return;
    lineSegments.reserve(n - 1);
    lengths.reserve(n);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        lineSegments.emplace_back(linePoints[k].XY(), linePoints[k + 1].XY());
        lengths.push_back(lengths.back() + lineSegments.back().Magnitude());
    }
}

Vector3 PolyLine::Direction() const {
    if (linePoints.size() < 2) return {};
    return linePoints.back() - linePoints.front();
}

Vector3 PolyLine::DirectionOne() const {
    if (directionOne.x > 10.0f) directionOne = Geom2::Unit(Direction());
    return directionOne;
}

Vector2 PolyLine::GetPolyLinePosition(float dist) const {
    int segNumber = 0;
    return GetPolyLinePosition(dist, segNumber);
}

Vector2 PolyLine::GetPolyLinePosition(float dist, int& segNumber) const {
    segNumber = 0;
    if (linePoints.empty()) return {};
    // Takes the first segment whose end is at or beyond dist. With lengths 0, 5, 11, a dist of 8
    // picks segment 1 and goes 3 along it; exactly 5 still belongs to segment 0.
    for (std::size_t i = 0; i + 1 < lengths.size(); ++i) {
        if (dist <= lengths[i + 1]) {
            segNumber = static_cast<int>(i);
            const Vector3 dir = Geom2::Unit(linePoints[i + 1] - linePoints[i]);
            return (linePoints[i] + dir * (dist - lengths[i])).XY();
        }
    }
    return linePoints.back().XY();
}

PolyLine PolyLine::Reverse() const {
    std::vector<Vector3> reversed(linePoints.rbegin(), linePoints.rend());
    // Built anew because the lengths must count from the other end.
    return PolyLine(reversed);
}

std::vector<int> PolyLine::GetNeighBornSegments(const LineSegment& lSegment) const {
    std::vector<int> out;
    const int count = static_cast<int>(lineSegments.size());
    int i = -1;
    for (int k = 0; k < count; ++k) {
        if (&lineSegments[static_cast<std::size_t>(k)] == &lSegment) i = k;
    }
    if (i < 0) return out;
    if (i > 0) out.push_back(i - 1);
    if (i < count - 1) out.push_back(i + 1);
    return out;
}

bool PolyLine::IsSelfIntersected() const {
    const int count = static_cast<int>(lineSegments.size());
    for (int i = 0; i < count; ++i) {
        // Neighbours share a vertex, so they always touch; they are left out.
        const int skipFrom = std::max(0, i - 1);
        // With five segments and i = 1, segments 0 to 2 are skipped and 3 and 4 are tested. A path
        // of three or more segments that ends on its first vertex counts as self-intersecting,
        // since touching is enough.
        const int skipTo = std::min(count - 1, i + 1);
        for (int j = 0; j < count; ++j) {
            if (j >= skipFrom && j <= skipTo) continue;
            if (lineSegments[static_cast<std::size_t>(i)].IsIntersected(
                    lineSegments[static_cast<std::size_t>(j)]))
                return true;
        }
    }
    return false;
}

// Each segment is offset on its own; nothing here joins neighbours again at the corners.
std::vector<LineSegment> PolyLine::OffsetSegments(float dist) const {
    std::vector<LineSegment> out;
    out.reserve(lineSegments.size());
    for (const LineSegment& s : lineSegments) out.push_back(s.OffsetSegment(dist));
    return out;
}

}  // namespace qv
