// Intersections of a segment with other segments and with circles, and the split points they add.

#include <cmath>

#include "platform/log.h"
#include "toolkit/geometry/line_segment.h"

namespace qv {

// Neither segment may have both ends strictly on one side of the other's line. An end lying on
// that line makes its product zero, so touching counts.
bool LineSegment::IsIntersected(const LineSegment& ls) const {
    using Geom2::Cross;
    const Vector2 q1 = ls.p1, q2 = ls.p2;
    const float c1 = Cross(q1 - p1, p2 - p1);
    const float c2 = Cross(q2 - p1, p2 - p1);
    const float c3 = Cross(p1 - q1, q2 - q1);
    const float c4 = Cross(p2 - q1, q2 - q1);
    return c1 * c2 <= 0.0f && c3 * c4 <= 0.0f;
}

// Solves the two endless lines, as Ax + By + C = 0, by Cramer's rule, so the point may lie off
// either segment. Coefficients (1, 0, -2) and (0, 1, -3) give det 1 and the point (2, 3).
Vector2 LineSegment::GetIntersectionPointWith(const LineSegment& lS, bool& intersected,
                                              bool& overlapped) const {
    const float a1 = A(), b1 = B(), c1 = C();
    const float a2 = lS.A(), b2 = lS.B(), c2 = lS.C();
    const float det = a1 * b2 - b1 * a2;
    const float nx = b1 * c2 - c1 * b2;
    const float ny = c1 * a2 - a1 * c2;
    if (det != 0.0f) {
        intersected = true;
        overlapped = false;
        return {nx / det, ny / det};
    }
    intersected = false;
    // Parallel lines overlap only when they are the same line.
    overlapped = nx == 0.0f && ny == 0.0f;
    return {};
}

// Steps half a chord each way from the foot of the perpendicular: radius 5 at distance 3 gives h =
// 9 and k = 4. Either point may lie past the segment's ends, and a miss leaves both outputs
// untouched.
void LineSegment::GetIntersectionPointWithCircle(Vector2 center, float radius, bool& intersected,
                                                 Vector2& point1, Vector2& point2) const {
    const LineSegment perp = PerpendicularFromPoint(center);
    const float h = perp.SqrMagnitude();
    const float r2 = radius * radius;
    intersected = h <= r2;
    if (!intersected) return;
    const float k = std::sqrt(r2 - h);
    const Vector2 foot = center + perp.p1p2;
    point1 = foot + Normalized() * k;
    point2 = foot - Normalized() * k;
}

// Looks for the minimum of e*t*t + a*t + b for t from 0 to 1, the squared distance to the centre
// less the squared radius. Below zero, part of the segment is inside; merely touching gives false.
bool LineSegment::IsIntersectCircleTIP(Vector2 center, float radius) const {
    const Vector2 f = p1 - center;
    const Vector2 d = p2 - p1;
    const float a = 2.0f * Vector2::Dot(f, d);
    const float b = f.SqrMagnitude() - radius * radius;
    // Moving away from the centre: only the start can be inside.
    if (a > 0.0f) return b < 0.0f;
    // Where the middle test passes e is above zero, so scaling the minimum by 4e keeps its sign
    // and avoids a division.
    const float e = d.SqrMagnitude();
    // The nearest point lies within the segment when 2e > -a; otherwise P2 is the nearest point.
    if (2.0f * e > -a) return 4.0f * e * b - a * a < 0.0f;
    return e + a + b < 0.0f;
}

// The midpoint catches a chord whose ends lie exactly on the circle, since such ends count as
// outside.
bool LineSegment::IsSegmentPointsOutside(Vector2 center, float radius) const {
    const float r2 = radius * radius;
    const Vector2 mid = p1 + (p2 - p1) * 0.5f;
    for (Vector2 x : {p1, p2, mid}) {
        if ((center - x).SqrMagnitude() < r2) return false;
    }
    return true;
}

void LineSegment::AddSplitPoint(Vector2 p) {
    const float l = SqrMagnitude();
    const float k = (p - p1).SqrMagnitude();
    const float m = (p - p2).SqrMagnitude();
    // Within the segment's length of both ends: off-segment points fall out here.
    if (k > l || m > l) return;
    // Keyed by squared distance from P1, the order in which SubSegments must walk the points. A
    // second point with the same key is dropped, such as the twin from a tangent circle.
    splitPoints.try_emplace(k, p);
}

// The other segment cuts as an endless line: AddSplitPoint checks only this segment's extent.
void LineSegment::SplitByIntersection(const LineSegment& lS) {
    bool intersected = false, overlapped = false;
    const Vector2 p = GetIntersectionPointWith(lS, intersected, overlapped);
    if (!intersected) return;
    AddSplitPoint(p);
    Log::Debug("Segments intersection point: ", Geom2::ToString(p));
}

void LineSegment::SplitByCircleIntersection(Vector2 center, float radius) {
    bool intersected = false;
    // Zeroed because the log below reads them even after a miss.
    Vector2 a{}, b{};
    GetIntersectionPointWithCircle(center, radius, intersected, a, b);
    Log::Debug("Intersected ------------------------------------------------------------", Geom2::ToString(a),
               " : ", Geom2::ToString(b));
    if (intersected) {
        AddSplitPoint(a);
        AddSplitPoint(b);
    }
    Log::Debug("SplitPoints.Count", splitPoints.size());
}

// Each piece starts where the previous one ended, so n split points give n + 1 pieces.
std::vector<LineSegment> LineSegment::SubSegments() const {
    std::vector<LineSegment> out;
    out.reserve(splitPoints.size() + 1);
    Vector2 from = p1;
    for (const auto& [key, point] : splitPoints) {
        out.emplace_back(from, point);
        from = point;
    }
    out.emplace_back(from, p2);
    return out;
}

std::vector<LineSegment> LineSegment::GetSplitSegments() const {
    if (splitPoints.empty()) return {LineSegment(*this)};
    return SubSegments();
}

// Split by the same circle first: without split points the result is empty, wherever the segment
// lies.
std::vector<LineSegment> LineSegment::GetOutsideSplitSegments(Vector2 center, float radius) const {
    std::vector<LineSegment> out;
    if (splitPoints.empty()) return out;
    for (LineSegment& s : SubSegments()) {
        if (s.IsSegmentPointsOutside(center, radius)) out.push_back(std::move(s));
    }
    return out;
}

}  // namespace qv
