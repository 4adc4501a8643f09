#pragma once
// The classified crossing of two segments: where their lines meet and, for each segment, whether
// that point lies on it, past its end or before its start.

#include "toolkit/geometry/line_segment.h"

namespace qv {

class SegmentsIntersection {
public:
    SegmentsIntersection(const LineSegment& lS1, const LineSegment& lS2);

    // The crossing of the two lines; P2 of the first segment when they lie on one line.
    Vector2 Position() const { return position; }
    const LineSegment& LineSegment1() const { return lineSegment1; }
    const LineSegment& LineSegment2() const { return lineSegment2; }
    IntersectionPointType pp2LS1() const { return pp2LS1_; }
    IntersectionPointType pp2LS2() const { return pp2LS2_; }
    bool HasIntersection() const { return hasIntersection; }
    bool IsOverlappedSegments() const { return isOverlappedSegments; }

    // Each test is false when the lines do not cross.
    bool IsTip2LS1() const { return hasIntersection && pp2LS1_ == IntersectionPointType::TIP; }
    bool IsTip2LS2() const { return hasIntersection && pp2LS2_ == IntersectionPointType::TIP; }
    bool IsFip2LS1() const { return hasIntersection && pp2LS1_ != IntersectionPointType::TIP; }
    bool IsFip2LS2() const { return hasIntersection && pp2LS2_ != IntersectionPointType::TIP; }
    bool IsPFip2LS1() const { return hasIntersection && pp2LS1_ == IntersectionPointType::PFIP; }
    bool IsPFip2LS2() const { return hasIntersection && pp2LS2_ == IntersectionPointType::PFIP; }
    bool IsNFip2LS1() const { return hasIntersection && pp2LS1_ == IntersectionPointType::NFIP; }
    bool IsNFip2LS2() const { return hasIntersection && pp2LS2_ == IntersectionPointType::NFIP; }

private:
    LineSegment lineSegment1;
    LineSegment lineSegment2;
    Vector2 position;
    IntersectionPointType pp2LS1_ = IntersectionPointType::NONE;
    IntersectionPointType pp2LS2_ = IntersectionPointType::NONE;
    bool hasIntersection = false;
    bool isOverlappedSegments = false;
};

}  // namespace qv
