/*
 * Checks polylines, which turn a list of vertices into segments and cumulative lengths, and the
 * arc generator that produces such point lists. The cumulative lengths drive the lookup of a
 * position by distance travelled. Degenerate input such as too few vertices, a low point count or
 * coinciding ends must still give defined results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shooting/trajectory/proc_curve.h"
#include "tests/support/expect_near.h"
#include "toolkit/geometry/poly_line.h"

namespace qv {
namespace {

using test::ExpectNear;

// Goes 3 right and then 4 up: the path is 7 long while its ends are only 5 apart, so path length
// and end-to-end distance cannot be confused.
PolyLine Hook() {
    return PolyLine(std::vector<Vector2>{{0, 0}, {3, 0}, {3, 4}});
}

TEST(PolyLine, CumulativeLengthsAndDirection) {
    const PolyLine p = Hook();
    // One entry per vertex, starting at 0, so there is one more length than there are segments.
    EXPECT_EQ(p.Lengths(), (std::vector<float>{0, 3, 7}));
    EXPECT_FLOAT_EQ(p.Length(), 7.0f);
    ASSERT_EQ(p.LineSegments().size(), 2u);
    EXPECT_EQ(p.LinePoints()[2], (Vector3{3, 4, 0}));
    // Direction runs from the first vertex to the last and ignores the corner between them.
    EXPECT_EQ(p.Direction(), (Vector3{3, 4, 0}));
    const Vector3 one = p.DirectionOne();
    EXPECT_FLOAT_EQ(one.x, 0.6f);
    EXPECT_FLOAT_EQ(one.y, 0.8f);
}

// A distance right on a corner belongs to the segment that ends there, so 3 gives index 0. Beyond
// the end the point stays at the last vertex but the index is 0, so it does not name the last
// segment. A negative distance extends the first segment backwards: -2 gives (-2, 0).
TEST(PolyLine, PositionByDistanceTravelled) {
    const PolyLine p = Hook();
    struct Case {
        float dist;
        Vector2 point;
        int segment;
    };
    const std::vector<Case> cases = {
        {0.0f, {0, 0}, 0}, {1.5f, {1.5f, 0}, 0}, {3.0f, {3, 0}, 0},   {5.0f, {3, 2}, 1},
        {7.0f, {3, 4}, 1}, {100.0f, {3, 4}, 0},  {-2.0f, {-2, 0}, 0},
    };
    for (const Case& c : cases) {
        int seg = -1;
        ExpectNear(p.GetPolyLinePosition(c.dist, seg), c.point);
        EXPECT_EQ(seg, c.segment) << "dist " << c.dist;
        ExpectNear(p.GetPolyLinePosition(c.dist), c.point);
    }
}

TEST(PolyLine, DegenerateVertexCounts) {
    const PolyLine empty(std::vector<Vector2>{});
    EXPECT_FLOAT_EQ(empty.Length(), 0.0f);
    EXPECT_EQ(empty.Direction(), (Vector3{}));
    EXPECT_EQ(empty.DirectionOne(), (Vector3{}));
    EXPECT_EQ(empty.GetPolyLinePosition(1.0f), (Vector2{}));
    EXPECT_FALSE(empty.IsSelfIntersected());

    const PolyLine single(std::vector<Vector3>{{2, 5, 1}});
    EXPECT_EQ(single.Lengths(), (std::vector<float>{0}));
    // With no segment to extend, a negative distance gives the only vertex, without its z.
    EXPECT_EQ(single.GetPolyLinePosition(-3.0f), (Vector2{2, 5}));
    EXPECT_EQ(single.Direction(), (Vector3{}));
}

TEST(PolyLine, ReverseAndNeighbours) {
    const PolyLine p = PolyLine(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    const PolyLine r = Hook().Reverse();
    EXPECT_EQ(r.LinePoints().front(), (Vector3{3, 4, 0}));
    // The longer leg now comes first, so the lengths are built up anew as 0, 4, 7.
    EXPECT_EQ(r.Lengths(), (std::vector<float>{0, 4, 7}));

    const auto& segs = p.LineSegments();
    EXPECT_EQ(p.GetNeighBornSegments(segs[0]), (std::vector<int>{1}));
    EXPECT_EQ(p.GetNeighBornSegments(segs[1]), (std::vector<int>{0, 2}));
    EXPECT_EQ(p.GetNeighBornSegments(segs[2]), (std::vector<int>{1}));
    // Found by identity: an equal copy is not one of the polyline's segments.
    const LineSegment copy(segs[1]);
    EXPECT_TRUE(p.GetNeighBornSegments(copy).empty());
}

TEST(PolyLine, SelfIntersection) {
    // Consecutive segments share a corner, and that contact must not count.
    EXPECT_FALSE(Hook().IsSelfIntersected());
    // A loop whose last segment crosses the first.
    EXPECT_TRUE(PolyLine(std::vector<Vector2>{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, -1}}).IsSelfIntersected());
    // Segments two apart on one line count as touching.
    EXPECT_TRUE(
        PolyLine(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}}).IsSelfIntersected());
    const auto offs = Hook().OffsetSegments(1.0f);
    ASSERT_EQ(offs.size(), 2u);
    EXPECT_EQ(offs[0].P1(), (Vector2{0, -1}));
    // Each segment is shifted on its own. The first ends at (3, -1) and the second starts at (4,
    // 0), so the corner is left open.
    EXPECT_EQ(offs[1].P1(), (Vector2{4, 0}));
}

TEST(ArcCurve2D, ParabolaThroughBothEndsBowingRight) {
    const Vector2 start{0, 0}, end{4, 0};
    const auto pts = ProcCurve::ArcCurve2D(start, end, 3, 1.0f);
    // Three points on each side of the apex plus the apex itself: 2 * 3 + 1 = 7, both ends
    // included.
    ASSERT_EQ(pts.size(), 7u);
    EXPECT_EQ(pts.front(), start);
    EXPECT_EQ(pts.back(), end);
    // Travelling +x, the right-hand side is -y: the apex is at (2, -1).
    ExpectNear(pts[3], {2, -1});
    for (std::size_t i = 1; i < pts.size(); ++i) {
        EXPECT_GT(pts[i].x, pts[i - 1].x);
        // Measured from the apex, u runs from -2 to 2 in steps of 2/3, and the depth 1 - u * u / 4
        // falls to 0 at both ends.
        const float u = pts[i].x - 2.0f;
        EXPECT_NEAR(pts[i].y, -(1.0f - u * u / 4.0f), 1e-5f) << i;
    }
    ExpectNear(pts[1], {2.0f - 4.0f / 3.0f, -(1.0f - 4.0f / 9.0f)});
}

TEST(ArcCurve2D, NegativeHeightBowsLeftAndFewSidePoints) {
    const auto left = ProcCurve::ArcCurve2D({0, 0}, {0, 2}, 3, -0.5f);
    // Travelling +y, left is -x.
    ExpectNear(left[3], {-0.5f, 1});

    // Counts below 1 act as 1, which leaves the start, the apex and the end.
    for (int n : {0, 1, -4}) {
        const auto pts = ProcCurve::ArcCurve2D({0, 0}, {4, 0}, n, 1.0f);
        ASSERT_EQ(pts.size(), 3u) << n;
        ExpectNear(pts[1], {2, -1});
    }
}

TEST(ArcCurve2D, StartEqualToEndCollapses) {
    const Vector2 s{1.5f, -2};
    // There is no direction to bow along here; a NaN from normalising a zero vector would fail
    // this comparison.
    for (Vector2 p : ProcCurve::ArcCurve2D(s, s, 3, 1.0f)) EXPECT_EQ(p, s);
}

}  // namespace
}  // namespace qv
