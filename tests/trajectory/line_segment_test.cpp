/*
 * Checks a directed 2D segment and the record built from a pair of them: where points lie around
 * it, its measures, intersections with other segments and circles, splitting, offsets and closest
 * points. Most checks use axis-aligned segments, so expected values can be worked out by hand.
 * Direction from P1 to P2 matters throughout, since it decides left and right, ahead and behind,
 * and the order of the parts. Splitting is the one stateful feature: split points gather inside
 * the segment and the sub-segments are read out afterwards, so those tests depend on call order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/expect_near.h"
#include "toolkit/geometry/line_segment.h"
#include "toolkit/geometry/segments_intersection.h"

namespace qv {
namespace {

using test::ExpectNear;

// The side is the sign of the cross product of P2 - P1 with p - P1. For (1, 1) it is 2 * 1 - 0 * 1
// = 2, positive, hence LEFT. The two ends have values of their own and do not come back as
// BETWEEN.
TEST(LineSegmentClassify, PositionsAroundAHorizontalSegment) {
    const LineSegment s({0, 0}, {2, 0});
    struct Case {
        Vector2 p;
        PointPosition expected;
    };
    const std::vector<Case> cases = {
        {{1, 1}, PointPosition::LEFT},        {{1, -1}, PointPosition::RIGHT},
        {{3, 0}, PointPosition::BEYOND},      {{-1, 0}, PointPosition::BEHIND},
        {{1, 0}, PointPosition::BETWEEN},     {{0, 0}, PointPosition::ORIGIN},
        {{2, 0}, PointPosition::DESTINATION},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.Classify(c.p), c.expected) << c.p.x << "," << c.p.y;
    }
}

TEST(LineSegmentClassify, OnLineToleranceIsAFixedCrossProductNotADistance) {
    // Cross product = segment length x distance from the line; only the product is compared.
    const LineSegment shortSeg({0, 0}, {0.1f, 0});
    EXPECT_EQ(shortSeg.Classify({0.05f, 0.009f}), PointPosition::BETWEEN);  // 0.009 away, cross 0.0009
    // Far off a tiny segment, yet "on the line": the length test then calls it past the end.
    const LineSegment tiny({0, 0}, {0.01f, 0});
    // The point is about 0.0502 from P1 while the segment is only 0.01 long, so it ends up past P2
    // although its x lies halfway along.
    EXPECT_EQ(tiny.Classify({0.005f, 0.05f}), PointPosition::BEYOND);  // cross 0.0005
    const LineSegment longSeg({0, 0}, {1000, 0});
    // Length 1000 turns an offset of 0.000002 into a cross product of 0.002, enough to leave the
    // line. The longer the segment, the thinner the band that counts as on it.
    EXPECT_EQ(longSeg.Classify({500, 0.000002f}), PointPosition::LEFT);  // cross 0.002
    const LineSegment unit({0, 0}, {2, 0});
    EXPECT_EQ(unit.Classify({1, 0.0004f}), PointPosition::BETWEEN);  // cross 0.0008
    EXPECT_EQ(unit.Classify({1, 0.0006f}), PointPosition::LEFT);     // cross 0.0012
    // The tolerance is the same on both sides: a cross product of -0.0012 leaves the line just as
    // 0.0012 does.
    EXPECT_EQ(unit.Classify({1, -0.0006f}), PointPosition::RIGHT);
}

// The kind follows from the distances to the two ends. At (1.3, 0) they are 1.3 and 0.7, which add
// up to the length 2, so the point is inside, and the ends count as inside too. At (2.5, 0) they
// are 2.5 and 0.5, so P2 is nearer and the result is PFIP; at (-0.5, 0) P1 is nearer and it is
// NFIP.
TEST(LineSegmentClassify, IntersectionTypeOnTheLine) {
    const LineSegment s({0, 0}, {2, 0});
    EXPECT_EQ(s.ClassifyIntersection({0, 0}), IntersectionPointType::TIP);
    EXPECT_EQ(s.ClassifyIntersection({2, 0}), IntersectionPointType::TIP);
    EXPECT_EQ(s.ClassifyIntersection({1.3f, 0}), IntersectionPointType::TIP);
    EXPECT_EQ(s.ClassifyIntersection({2.5f, 0}), IntersectionPointType::PFIP);
    EXPECT_EQ(s.ClassifyIntersection({-0.5f, 0}), IntersectionPointType::NFIP);
    // Only an exact tie of the end distances outside the segment gives NONE (the test is by
    // distance alone, so such a point is off the line).
    EXPECT_EQ(s.ClassifyIntersection({1, 5}), IntersectionPointType::NONE);
}

TEST(LineSegmentMeasures, CachesAndPresetLength) {
    // The ends differ by (3, 4), so the length is exactly 5 and the unit direction (0.6, 0.8).
    const LineSegment s({1, 1}, {4, 5});
    EXPECT_FLOAT_EQ(s.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(s.SqrMagnitude(), 25.0f);
    ExpectNear(s.Normalized(), {0.6f, 0.8f});
    EXPECT_EQ(s.P1P2(), (Vector2{3, 4}));

    // With a third argument the second one is a direction, not an end point: (3, 4) is scaled to
    // unit length and multiplied by 10, which puts P2 at (6, 8).
    const LineSegment byDir({0, 0}, {3, 4}, 10.0f);
    ExpectNear(byDir.P2(), {6, 8});
    EXPECT_FLOAT_EQ(byDir.Magnitude(), 10.0f);

    // Line coefficients: A*x + B*y + C = 0 holds at both ends.
    for (Vector2 p : {s.P1(), s.P2()}) EXPECT_FLOAT_EQ(s.A() * p.x + s.B() * p.y + s.C(), 0.0f);
    // From P1 the point is offset by (3, 0). Its cross product with (3, 4) is -12, and dividing
    // the absolute value by length 5 gives 2.4. The result carries no sign, although the point
    // lies on the right.
    EXPECT_FLOAT_EQ(s.DistanceFromPoint({4, 1}), 12.0f / 5.0f);
    EXPECT_FLOAT_EQ(s.SqrDistanceFromPoint({4, 1}), 144.0f / 25.0f);
    EXPECT_EQ(s.ToString(), "(1.00, 1.00) : (4.00, 5.00)");
}

// Touching counts as intersecting, and two segments on one line give true even with a gap between
// them, here from 2 to 5. A true result therefore does not prove that a common point exists.
TEST(LineSegmentIntersect, SegmentPairs) {
    const LineSegment a({0, 0}, {2, 0});
    struct Case {
        const char* name;
        LineSegment other;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"crossing", LineSegment({1, -1}, {1, 1}), true},
        {"touching at an end", LineSegment({2, 0}, {3, 1}), true},
        {"T-touch inside", LineSegment({1, 0}, {1, 1}), true},
        {"disjoint on the same line", LineSegment({5, 0}, {7, 0}), true},
        {"parallel apart", LineSegment({0, 1}, {2, 1}), false},
        {"lines cross outside", LineSegment({3, -1}, {3, 1}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.IsIntersected(c.other), c.expected) << c.name;
        // Swapping the operands must not change the answer.
        EXPECT_EQ(c.other.IsIntersected(a), c.expected) << c.name << " (swapped)";
    }
}

TEST(LineSegmentIntersect, PointOfTheInfiniteLines) {
    const LineSegment a({0, 0}, {2, 0});
    // Both flags start with the opposite of the expected result, so the checks fail unless the
    // call writes each of them.
    bool intersected = false, overlapped = true;
    // The lines cross at (3, 0), outside both segments.
    Vector2 p = a.GetIntersectionPointWith(LineSegment({3, 1}, {3, 2}), intersected, overlapped);
    EXPECT_TRUE(intersected);
    EXPECT_FALSE(overlapped);
    ExpectNear(p, {3, 0});

    p = a.GetIntersectionPointWith(LineSegment({0, 1}, {2, 1}), intersected, overlapped);
    EXPECT_FALSE(intersected);
    EXPECT_FALSE(overlapped);
    // Without a single crossing point the result is the zero vector. That is also a legitimate
    // crossing point, so callers have to read the flags before using it.
    EXPECT_EQ(p, (Vector2{0, 0}));

    // Lines that coincide set only the overlapped flag; intersected stays reserved for a single
    // crossing point.
    p = a.GetIntersectionPointWith(LineSegment({5, 0}, {7, 0}), intersected, overlapped);
    EXPECT_FALSE(intersected);
    EXPECT_TRUE(overlapped);
    EXPECT_EQ(p, (Vector2{0, 0}));
}

// The record intersects the infinite lines, then classifies that one point against each segment
// separately, so the two answers can differ. Here (1, 0) is inside the first segment but lies
// before P1 of the second, which starts at (1, 1) and runs upwards. IsFip2LS2 is true as well, as
// it covers a point off either end.
TEST(SegmentsIntersectionRecord, ClassifiesThePointForEachSegment) {
    const LineSegment a({0, 0}, {2, 0});
    const SegmentsIntersection crossing(a, LineSegment({1, 1}, {1, 3}));
    EXPECT_TRUE(crossing.HasIntersection());
    ExpectNear(crossing.Position(), {1, 0});
    EXPECT_TRUE(crossing.IsTip2LS1());
    EXPECT_TRUE(crossing.IsNFip2LS2());
    EXPECT_TRUE(crossing.IsFip2LS2());
    EXPECT_FALSE(crossing.IsPFip2LS2());

    // The second segment runs down from y = 3 to y = 1, so the crossing at (4, 0) is past P2 of
    // both.
    const SegmentsIntersection beyond(a, LineSegment({4, 3}, {4, 1}));
    EXPECT_TRUE(beyond.IsPFip2LS1());
    EXPECT_TRUE(beyond.IsPFip2LS2());

    const SegmentsIntersection same(a, LineSegment({5, 0}, {7, 0}));
    EXPECT_FALSE(same.HasIntersection());
    EXPECT_TRUE(same.IsOverlappedSegments());
    // For overlapping lines the position falls back to P2 of the first segment and the point type
    // is NONE, which makes all four predicates false. Position alone therefore does not tell an
    // overlap from a crossing.
    EXPECT_EQ(same.Position(), a.P2());
    EXPECT_EQ(same.pp2LS1(), IntersectionPointType::NONE);
    EXPECT_FALSE(same.IsTip2LS1() || same.IsFip2LS1() || same.IsPFip2LS1() || same.IsNFip2LS1());

    const SegmentsIntersection parallel(a, LineSegment({0, 1}, {2, 1}));
    EXPECT_FALSE(parallel.HasIntersection());
    EXPECT_FALSE(parallel.IsOverlappedSegments());
}

TEST(LineSegmentCircle, CrossingsOfTheLine) {
    const LineSegment s({-2, 0}, {3, 0});
    bool intersected = false;
    // Values that no crossing here can produce, so an untouched output is recognisable.
    Vector2 p1{9, 9}, p2{9, 9};
    // The centre is 0.6 off the line and the radius is 1, so half the chord is sqrt(1 - 0.36) =
    // 0.8. Around the foot at x = 1 that gives 1.8 and 0.2.
    s.GetIntersectionPointWithCircle({1, 0.6f}, 1.0f, intersected, p1, p2);
    EXPECT_TRUE(intersected);
    ExpectNear(p1, {1.8f, 0});  // the one further along P1 -> P2
    ExpectNear(p2, {0.2f, 0});

    p1 = p2 = {9, 9};
    // The centre is 3 away from the line, more than the radius. On a miss only the flag is written
    // and both points keep their old values.
    s.GetIntersectionPointWithCircle({1, 3}, 1.0f, intersected, p1, p2);
    EXPECT_FALSE(intersected);
    EXPECT_EQ(p1, (Vector2{9, 9}));
    EXPECT_EQ(p2, (Vector2{9, 9}));
}

// Some part of the segment must lie strictly inside the circle: a tangent at distance 1 is not
// enough, while a single end inside is.
TEST(LineSegmentCircle, StrictlyInside) {
    const Vector2 c{0, 0};
    struct Case {
        const char* name;
        LineSegment s;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"through the middle", LineSegment({-2, 0}, {2, 0}), true},
        {"tangent", LineSegment({-2, 1}, {2, 1}), false},
        {"stops short", LineSegment({-3, 0}, {-1.5f, 0}), false},
        {"ends inside", LineSegment({-3, 0}, {-0.5f, 0}), true},
        {"starts inside, moving away", LineSegment({0.5f, 0}, {3, 0}), true},
        {"starts outside, moving away", LineSegment({1.5f, 0}, {3, 0}), false},
        {"line crosses but segment is past it", LineSegment({2, 0}, {4, 0}), false},
    };
    for (const Case& k : cases) EXPECT_EQ(k.s.IsIntersectCircleTIP(c, 1.0f), k.expected) << k.name;
    EXPECT_TRUE(LineSegment({-3, 0}, {-1, 0}).IsSegmentPointsOutside(c, 1.0f));  // touching counts as outside
    // Both ends are about 1.118 from the centre, outside the circle, yet the result is false
    // because the middle passes within 0.5 of it. The whole segment counts, not just its ends.
    EXPECT_FALSE(LineSegment({-1, 1}, {1, 1}).IsSegmentPointsOutside({0, 0.5f}, 1.0f));
}

TEST(LineSegmentSplit, UnsplitSegmentGivesItselfOrNothing) {
    const LineSegment s({0, 0}, {4, 0});
    const auto parts = s.GetSplitSegments();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].P1(), s.P1());
    EXPECT_EQ(parts[0].P2(), s.P2());
    EXPECT_FALSE(s.IsSplitted());
    // Without split points nothing is returned, even though both ends lie outside this circle.
    // Split by the circle first, then ask for the outside parts.
    EXPECT_TRUE(s.GetOutsideSplitSegments({2, 0}, 1.0f).empty());
}

TEST(LineSegmentSplit, CircleCutsOutTheInsidePart) {
    LineSegment s({-2, 0}, {3, 0});
    // The crossings are at x = 0 and x = 2, which leaves the parts -2 to 0, 0 to 2 and 2 to 3. The
    // middle one is inside the circle and is missing from the outside list.
    s.SplitByCircleIntersection({1, 0}, 1.0f);
    EXPECT_EQ(s.SplitPointsCount(), 2);
    const auto parts = s.GetSplitSegments();
    ASSERT_EQ(parts.size(), 3u);
    ExpectNear(parts[0].P2(), {0, 0});
    ExpectNear(parts[1].P2(), {2, 0});
    EXPECT_EQ(parts[2].P2(), s.P2());
    const auto outside = s.GetOutsideSplitSegments({1, 0}, 1.0f);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0].P1(), s.P1());
    EXPECT_EQ(outside[1].P2(), s.P2());
}

TEST(LineSegmentSplit, PointsOffTheSegmentAndRepeatsAreDropped) {
    LineSegment s({0, 0}, {4, 0});
    s.SplitByCircleIntersection({4.5f, 0}, 1.0f);  // crossings at 3.5 (kept) and 5.5 (past P2)
    EXPECT_EQ(s.SplitPointsCount(), 1);
    s.SplitByIntersection(LineSegment({3.5f, -1}, {3.5f, 1}));  // the same point again
    EXPECT_EQ(s.SplitPointsCount(), 1);
    s.SplitByIntersection(LineSegment({1, -1}, {1, 1}));
    s.SplitByIntersection(LineSegment({-1, -1}, {-1, 1}));  // before P1
    s.SplitByIntersection(LineSegment({0, 1}, {4, 1}));     // parallel
    // Only 3.5 and 1 remain. They were added in descending order, so the parts below also prove
    // the sorting.
    ASSERT_EQ(s.SplitPointsCount(), 2);
    // Sub-segments run in order of distance from P1, whatever order the points came in.
    const auto parts = s.GetSplitSegments();
    ASSERT_EQ(parts.size(), 3u);
    ExpectNear(parts[0].P2(), {1, 0});
    ExpectNear(parts[1].P2(), {3.5f, 0});
}

// A positive offset moves the segment to the right of its direction, which is -y when travelling
// along +x; a negative one moves it left.
TEST(LineSegmentDerived, OffsetAndPerpendicular) {
    const LineSegment s({0, 0}, {4, 0});
    const LineSegment right = s.OffsetSegment(1.0f);
    EXPECT_EQ(right.P1(), (Vector2{0, -1}));
    EXPECT_EQ(right.P2(), (Vector2{4, -1}));
    const LineSegment left = s.OffsetSegment(-2.0f);
    EXPECT_EQ(left.P1(), (Vector2{0, 2}));

    // The perpendicular ends at its foot on the line, so P2 is the foot and the magnitude is the
    // distance from the point.
    ExpectNear(s.PerpendicularFromPoint({1, 2}).P2(), {1, 0});
    ExpectNear(s.PerpendicularFromPoint({3, -2}).P2(), {3, 0});
    EXPECT_FLOAT_EQ(s.PerpendicularFromPoint({3, -2}).Magnitude(), 2.0f);
}

TEST(LineSegmentDerived, ClosestPoints) {
    const LineSegment s({0, 0}, {4, 0});
    ExpectNear(s.ClosestPoint({1, 3}), {1, 0});
    // The projection at x = 6 is past the end, so the result is clamped to P2; a projection before
    // the start gives P1.
    EXPECT_EQ(s.ClosestPoint({6, 1}), s.P2());
    EXPECT_EQ(s.ClosestPoint({-2, -1}), s.P1());

    // Parallel, offset segments: two pairs are equally near; the tie goes to the later candidate.
    const LineSegment a({0, 0}, {2, 0});
    const LineSegment b({1, 1}, {3, 1});
    Vector2 otherPoint, thisPoint;
    // The point on the other segment is written first, then the one on this segment. Both (1, 1)
    // to (1, 0) and (2, 1) to (2, 0) are 1 apart, and the second pair wins.
    a.ClosestPoint(b, otherPoint, thisPoint);
    ExpectNear(otherPoint, {2, 1});
    ExpectNear(thisPoint, {2, 0});

    // A clear winner from the first pair of candidates.
    a.ClosestPoint(LineSegment({1, 0.5f}, {1, 3}), otherPoint, thisPoint);
    ExpectNear(otherPoint, {1, 0.5f});
    ExpectNear(thisPoint, {1, 0});
}

}  // namespace
}  // namespace qv
