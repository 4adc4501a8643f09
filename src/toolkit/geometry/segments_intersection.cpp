/*
 * Does all its work in the constructor: one line intersection sets the position and both flags,
 * and the point types stay NONE unless the lines cross.
 */
#include "toolkit/geometry/segments_intersection.h"

namespace qv {

SegmentsIntersection::SegmentsIntersection(const LineSegment& lS1, const LineSegment& lS2)
    : lineSegment1(lS1), lineSegment2(lS2) {
    position = lS1.GetIntersectionPointWith(lS2, hasIntersection, isOverlappedSegments);
    if (isOverlappedSegments) position = lS1.P2();
    if (hasIntersection) {
        pp2LS1_ = lS1.ClassifyIntersection(position);
        pp2LS2_ = lS2.ClassifyIntersection(position);
    }
}

}  // namespace qv
