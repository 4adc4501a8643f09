/*
 * Answers measuring, side and nearest-point questions about a directed segment; the order of P1
 * and P2 decides what counts as left or right. ClosestPoint builds on PerpendicularFromPoint,
 * which in turn uses Classify for the direction and DistanceFromPoint for the length. Length,
 * squared length and unit direction are cached from inside const methods, so sharing one segment
 * between threads needs outside locking.
 */
#include "toolkit/geometry/line_segment.h"

#include <cmath>
#include <cstdio>

namespace qv {

namespace {

// Points closer than this to an end point (squared) are that end point.
constexpr float kEndPointSqrTolerance = 1e-10f;
// Cross products below this count as "on the line"; deliberately not scaled by the length.
constexpr float kOnLineTolerance = 0.001f;

}  // namespace

std::string Geom2::ToString(Vector2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buf;
}

LineSegment::LineSegment(Vector2 p1_, Vector2 p2_) : p1(p1_), p2(p2_), p1p2(p2_ - p1_) {}

// p2 and p1p2 are computed from members initialised just before them, so the declaration order of
// p1, p2 and p1p2 must stay.
LineSegment::LineSegment(Vector2 p1_, Vector2 dir, float length)
    : p1(p1_), p2(p1_ + Geom2::Unit(dir) * length), p1p2(p2 - p1), magnitude(length) {}

LineSegment::LineSegment(const LineSegment& other, bool calcMagnitude)
    : p1(other.p1), p2(other.p2), p1p2(other.p1p2) {
    if (calcMagnitude) Magnitude();
}

float LineSegment::Magnitude() const {
    // A negative value marks the cache as not yet filled, since a computed length is zero or more.
    if (magnitude < 0.0f) magnitude = std::sqrt(SqrMagnitude());
    return magnitude;
}

float LineSegment::SqrMagnitude() const {
    if (sqrMagnitude < 0.0f) sqrMagnitude = p1p2.SqrMagnitude();
    return sqrMagnitude;
}

Vector2 LineSegment::Normalized() const {
    // Needs its own flag because the zero vector is a valid result, for a segment without length.
    if (!isNormalized) {
        normalized = Geom2::Unit(p1p2);
        isNormalized = true;
    }
    return normalized;
}

// Measures to the infinite line, not to the segment, and needs distinct end points, as the divisor
// is the segment's length. For (0, 0) to (4, 0) and point (1, 3), A = 0, B = 4 and C = 0 give 12 /
// 4 = 3.
float LineSegment::DistanceFromPoint(Vector2 point) const {
    const float a = A(), b = B();
    return std::fabs(a * point.x + b * point.y + C()) / std::sqrt(a * a + b * b);
}

float LineSegment::SqrDistanceFromPoint(Vector2 point) const {
    const float a = A(), b = B();
    const float d = a * point.x + b * point.y + C();
    return d * d / (a * a + b * b);
}

PointPosition LineSegment::Classify(Vector2 p) const {
    const Vector2 a = p2 - p1;
    const Vector2 b = p - p1;
    // This is the distance from the line times the segment's length, positive on the left. On a
    // segment of length 4, the tolerance of 0.001 therefore accepts points within 0.00025 of the
    // line.
    float s = a.x * b.y - b.x * a.y;
    if (std::fabs(s) < kOnLineTolerance) s = 0.0f;
    if (s > 0.0f) return PointPosition::LEFT;
    if (s < 0.0f) return PointPosition::RIGHT;
    // From here on the point counts as on the line, and only its place along it is left to decide.
    // For (0, 0) to (4, 0), x = -1 is BEHIND and x = 6 is BEYOND, since 16 < 36.
    if (a.x * b.x < 0.0f || a.y * b.y < 0.0f) return PointPosition::BEHIND;
    if (a.SqrMagnitude() < b.SqrMagnitude()) return PointPosition::BEYOND;
    if ((p1 - p).SqrMagnitude() < kEndPointSqrTolerance) return PointPosition::ORIGIN;
    if ((p2 - p).SqrMagnitude() < kEndPointSqrTolerance) return PointPosition::DESTINATION;
    return PointPosition::BETWEEN;
}

// Compares squared distances to both ends with the squared length, which is conclusive only for
// points on the line. With length 4, a point 6 from P1 and 2 from P2 gives 36 and 4 against 16,
// hence PFIP.
IntersectionPointType LineSegment::ClassifyIntersection(Vector2 point) const {
    const float l = SqrMagnitude();
    const float d1 = (point - p1).SqrMagnitude();
    const float d2 = (point - p2).SqrMagnitude();
    if (d1 <= l && d2 <= l) return IntersectionPointType::TIP;
    if (d2 > l && d1 < d2) return IntersectionPointType::NFIP;
    if (d2 < d1 && d1 > l) return IntersectionPointType::PFIP;
    return IntersectionPointType::NONE;
}

LineSegment LineSegment::OffsetSegment(float dist) const {
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    Vector2 n;
    // For (0, 0) to (4, 0), dist 1 shifts both ends to y = -1 and dist -1 to y = 1; zero takes the
    // second branch and moves nothing.
    if (dist > 0.0f) {
        n = Geom2::Unit(Vector2{dy, -dx});
    } else {
        n = Geom2::Unit(Vector2{-dy, dx});
        dist = -dist;
    }
    return LineSegment(p1 + n * dist, p2 + n * dist);
}

LineSegment LineSegment::PerpendicularFromPoint(Vector2 point) const {
    // Towards the line: turn the direction to the side the point is not on.
    const Vector2 dir =
        Classify(point) != PointPosition::LEFT ? Vector2{-p1p2.y, p1p2.x} : Vector2{p1p2.y, -p1p2.x};
    // For (0, 0) to (4, 0), point (1, 3) is on the left, so the direction is (0, -4) and a length
    // of 3 puts the foot at (1, 0).
    return LineSegment(point, dir, DistanceFromPoint(point));
}

Vector2 LineSegment::ClosestPoint(Vector2 point) const {
    const LineSegment perp = PerpendicularFromPoint(point);
    // The foot counts only when it falls on the segment; otherwise the nearer end wins, and P2 on
    // a tie.
    if (ClassifyIntersection(perp.p2) == IntersectionPointType::TIP) return perp.p2;
    return (point - p1).SqrMagnitude() < (point - p2).SqrMagnitude() ? p1 : p2;
}

// Relies on the shortest link between two segments that do not cross touching an end point of at
// least one of them. So it tests the four end points, each against the other segment, and keeps
// the shortest pair.
void LineSegment::ClosestPoint(const LineSegment& other, Vector2& otherPoint, Vector2& thisPoint) const {
    const Vector2 c1 = ClosestPoint(other.p1);
    const float d1 = (other.p1 - c1).SqrMagnitude();
    const Vector2 c2 = ClosestPoint(other.p2);
    const float d2 = (other.p2 - c2).SqrMagnitude();
    const Vector2 c3 = other.ClosestPoint(p1);
    const float d3 = (p1 - c3).SqrMagnitude();
    const Vector2 c4 = other.ClosestPoint(p2);
    const float d4 = (p2 - c4).SqrMagnitude();

    // Strict comparisons throughout: a tie goes to the later candidate.
    const float dA = d1 < d2 ? d1 : d2;
    const float dB = d3 < d4 ? d3 : d4;
    if (dA < dB) {
        otherPoint = d1 < d2 ? other.p1 : other.p2;
        thisPoint = d1 < d2 ? c1 : c2;
    } else {
        otherPoint = d3 < d4 ? c3 : c4;
        thisPoint = d3 < d4 ? p1 : p2;
    }
}

std::string LineSegment::ToString() const {
    return Geom2::ToString(p1) + " : " + Geom2::ToString(p2);
}

}  // namespace qv
