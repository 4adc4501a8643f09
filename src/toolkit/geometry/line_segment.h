#pragma once
// A fixed 2D segment P1 -> P2 with the small geometry kit the shooting code needs: point
// classification, intersections with segments and circles, split points, offsets and nearest
// points. Length, squared length and unit direction are computed on first use and cached.
// Everything is single precision, so results match frame to frame and machine to machine.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/math.h"

namespace qv {

// Where a point lies relative to the directed line P1 -> P2.
enum class PointPosition : std::int32_t {
    LEFT = 0,
    RIGHT = 1,
    BEYOND = 2,
    BEHIND = 3,
    BETWEEN = 4,
    ORIGIN = 5,
    DESTINATION = 6,
};

// Where a point already known to lie on the segment's line falls.
enum class IntersectionPointType : std::int32_t {
    NONE = 0,
    TIP = 1,   // on the segment, end points included
    PFIP = 2,  // on the line past P2
    NFIP = 3,  // on the line before P1
};

class LineSegment {
public:
    LineSegment(Vector2 p1, Vector2 p2);
    // P2 = p1 + unit(dir) * length; the length is known up front.
    LineSegment(Vector2 p1, Vector2 dir, float length);
    // Same end points as other, no split points; calcMagnitude fills the length cache at once.
    LineSegment(const LineSegment& other, bool calcMagnitude);

    Vector2 P1() const { return p1; }
    Vector2 P2() const { return p2; }
    Vector2 P1P2() const { return p1p2; }

    // --- cached measures ---
    float Magnitude() const;
    float SqrMagnitude() const;
    Vector2 Normalized() const;

    // --- the line A*x + B*y + C = 0 ---
    float A() const { return p1.y - p2.y; }
    float B() const { return p2.x - p1.x; }
    float C() const { return p1.x * p2.y - p1.y * p2.x; }
    float DistanceFromPoint(Vector2 point) const;
    float SqrDistanceFromPoint(Vector2 point) const;

    // --- classification ---
    PointPosition Classify(Vector2 p) const;
    IntersectionPointType ClassifyIntersection(Vector2 point) const;

    // --- intersections (line_segment_intersect.cpp) ---
    // Touching counts; two segments on one line always count, even when apart.
    bool IsIntersected(const LineSegment& ls) const;
    // Crossing of the two infinite lines; (0, 0) with intersected false for parallel lines.
    Vector2 GetIntersectionPointWith(const LineSegment& lS, bool& intersected, bool& overlapped) const;
    // Crossings of the infinite line with a circle; point1 is the one further along P1 -> P2.
    // The points are left untouched when the line misses the circle.
    void GetIntersectionPointWithCircle(Vector2 center, float radius, bool& intersected, Vector2& point1,
                                        Vector2& point2) const;
    // Some point of the segment lies strictly inside the circle.
    bool IsIntersectCircleTIP(Vector2 center, float radius) const;
    // Both ends and the midpoint lie outside the circle (on its outline counts as outside).
    bool IsSegmentPointsOutside(Vector2 center, float radius) const;

    // --- split points, keyed by squared distance from P1 (line_segment_intersect.cpp) ---
    const std::map<float, Vector2>& SplitPoints() const { return splitPoints; }
    bool IsSplitted() const { return !splitPoints.empty(); }
    int SplitPointsCount() const { return static_cast<int>(splitPoints.size()); }
    void SplitByIntersection(const LineSegment& lS);
    void SplitByCircleIntersection(Vector2 center, float radius);
    // Without split points: this segment alone.
    std::vector<LineSegment> GetSplitSegments() const;
    // Without split points: empty.
    std::vector<LineSegment> GetOutsideSplitSegments(Vector2 center, float radius) const;

    // --- derived segments and nearest points ---
    // Positive dist moves to the right of the direction of travel, negative to the left.
    LineSegment OffsetSegment(float dist) const;
    // From the point to its foot on the line.
    LineSegment PerpendicularFromPoint(Vector2 point) const;
    Vector2 ClosestPoint(Vector2 point) const;
    void ClosestPoint(const LineSegment& other, Vector2& otherPoint, Vector2& thisPoint) const;

    std::string ToString() const;

private:
    void AddSplitPoint(Vector2 p);
    std::vector<LineSegment> SubSegments() const;

    Vector2 p1;
    Vector2 p2;
    Vector2 p1p2;
    std::map<float, Vector2> splitPoints;
    mutable bool isNormalized = false;
    mutable Vector2 normalized;
    mutable float magnitude = -1.0f;
    mutable float sqrMagnitude = -1.0f;
};

// Small single-precision helpers shared by the trajectory code.
namespace Geom2 {
// The vector divided by its length; a zero vector stays zero.
inline Vector2 Unit(Vector2 v) {
    const float m = v.Magnitude();
    return m > 0.0f ? Vector2{v.x / m, v.y / m} : Vector2{};
}
inline Vector3 Unit(Vector3 v) {
    const float m = v.Magnitude();
    return m > 0.0f ? Vector3{v.x / m, v.y / m, v.z / m} : Vector3{};
}
inline float Cross(Vector2 u, Vector2 v) {
    return u.x * v.y - u.y * v.x;
}
std::string ToString(Vector2 v);
}  // namespace Geom2

}  // namespace qv
