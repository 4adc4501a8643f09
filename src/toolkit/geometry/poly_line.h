#pragma once
// An open polyline with cumulative lengths, for moving things along a path by distance travelled
// (the launcher's swap and refill arcs, the climbing creature's steps). Fixed after construction;
// only the cached overall direction fills on first use.

#include <vector>

#include "platform/math.h"
#include "toolkit/geometry/line_segment.h"

namespace qv {

class PolyLine {
public:
    explicit PolyLine(const std::vector<Vector2>& points);
    explicit PolyLine(const std::vector<Vector3>& points);

    const std::vector<Vector3>& LinePoints() const { return linePoints; }
    // lengths[k] is the length from vertex 0 to vertex k.
    const std::vector<float>& Lengths() const { return lengths; }
    // Segment k joins vertex k and k + 1 (x and y only).
    const std::vector<LineSegment>& LineSegments() const { return lineSegments; }

    float Length() const { return lengths.empty() ? 0.0f : lengths.back(); }
    // Last vertex minus first; zero with fewer than two vertices.
    Vector3 Direction() const;
    Vector3 DirectionOne() const;

    // The point after travelling dist from vertex 0: the last vertex past the end, and an
    // extrapolation back along the first segment for a negative dist. (0, 0) without vertices.
    Vector2 GetPolyLinePosition(float dist) const;
    // segNumber: the segment holding the point, 0 when the last vertex is returned.
    Vector2 GetPolyLinePosition(float dist, int& segNumber) const;

    PolyLine Reverse() const;
    // Indices of the segments before and after lSegment, which must be one of LineSegments()
    // (matched by identity); empty for any other segment.
    std::vector<int> GetNeighBornSegments(const LineSegment& lSegment) const;
    bool IsSelfIntersected() const;
    std::vector<LineSegment> OffsetSegments(float dist) const;

private:
    void Build();

    std::vector<Vector3> linePoints;
    std::vector<float> lengths;
    std::vector<LineSegment> lineSegments;
    // Any x above 10 marks the cache as not yet computed (a unit vector never gets there).
    mutable Vector3 directionOne{11.0f, 11.0f, 11.0f};
};

}  // namespace qv
