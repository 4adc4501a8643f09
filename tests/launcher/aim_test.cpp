/*
 * Checks how a touch turns into a shot: which touches count as aiming, where a travelled distance
 * falls on a line of several legs, which free cell a hit picks, and how the dotted line is drawn.
 * The first two tests feed plain numbers to single functions. The others build a grid, hand it to
 * a launcher and start it, in that order. The landing tests bypass the ray by giving
 * SetShootTargets a hit cell and point, while the dot tests aim by touch so that the ray selector
 * supplies the length.
 */
#include <cmath>

#include "launcher_fixture.h"
#include "platform/sprite_renderer.h"
#include "shooting/launcher/aim_cone.h"
#include "shooting/launcher/launcher_motion.h"

namespace qv::launcher_test {
namespace {

// Angles run counter-clockwise from the positive x axis, so 0 is flat right and 90 is straight up.
Vector2 Dir(float degrees, float length) {
    const float a = degrees * Mathf::Deg2Rad;
    return {std::cos(a) * length, std::sin(a) * length};
}

// The bounds lie at atan(0.7), about 34.99 degrees, and its mirror image, about 145.01, so
// 34.9/35.1 and 144.9/145.1 straddle them closely. The right bound belongs to the cone and the
// left one does not.
TEST(AimConeTest, DistanceAndBoundAngles) {
    const Vector2 left{-1.0f, 0.7f};
    const Vector2 right{1.0f, 0.7f};
    struct Case {
        const char* what;
        Vector2 v;
        bool in;
    };
    const Case cases[] = {
        {"straight up, far", {0, 3}, true},
        {"exactly two units counts", {0, 2}, true},
        {"just short of two units", {0, 1.999f}, false},
        {"on the right bound itself", right * 3.0f, true},
        {"on the left bound itself", left * 3.0f, false},
        {"just above the right bound", Dir(35.1f, 3), true},
        {"just below the right bound", Dir(34.9f, 3), false},
        {"just inside the left bound", Dir(144.9f, 3), true},
        {"just outside the left bound", Dir(145.1f, 3), false},
        {"below the launcher", {0, -3}, false},
        {"flat to the right", {3, 0}, false},
    };
    // The limit 4.0 acts as a squared distance: length 2 gives 4 and passes, 1.999 gives about
    // 3.996 and fails.
    for (const Case& c : cases) EXPECT_EQ(AimCone::Contains(c.v, left, right, 4.0f), c.in) << c.what;
}

TEST(MultiLinePositionTest, WalksTheLegsAndStopsAtTheLastPoint) {
    const std::vector<Vector2> points{{0, 0}, {0, 2}, {3, 2}, {9, 9}};
    // Cumulative lengths of the first two legs; the third is an older line's leftover.
    const std::vector<float> lengths{2.0f, 5.0f, 100.0f};
    // The last argument, 2 legs, ends the line, not the vector sizes, so {9, 9} must never be
    // approached.
    EXPECT_EQ(LauncherMotion::GetMultiLinePosition(0.0f, points, lengths, 2), (Vector2{0, 0}));
    EXPECT_EQ(LauncherMotion::GetMultiLinePosition(1.5f, points, lengths, 2), (Vector2{0, 1.5f}));
    EXPECT_EQ(LauncherMotion::GetMultiLinePosition(2.0f, points, lengths, 2), (Vector2{0, 2}));
    // The first leg uses up 2 of the 4 units; the other 2 run along the second leg from {0, 2} to
    // {2, 2}.
    EXPECT_EQ(LauncherMotion::GetMultiLinePosition(4.0f, points, lengths, 2), (Vector2{2, 2}));
    // A rounding overshoot past the line's end stays on its end, not on the leftover leg.
    EXPECT_EQ(LauncherMotion::GetMultiLinePosition(5.0001f, points, lengths, 2), (Vector2{3, 2}));
}

class AimTest : public LauncherFixture {};

TEST_F(AimTest, TouchInRangeReadsTheTouchPad) {
    Build(8, 7, {". . .", ". .", "r r r r r r r"});
    MakeLauncher({0, -4}, grid.get());
    StartLauncher();
    Press({0, -1});
    EXPECT_TRUE(launcher->TouchInRange());
    pad->OnDrag(At({0, -3}));
    EXPECT_FALSE(launcher->TouchInRange()) << "too close";
    // The offset from the launcher is {3, 0.5}: about 3.04 long, so the distance passes, but only
    // about 9.5 degrees up, so the angle alone rejects it.
    pad->OnDrag(At({3, -3.5f}));
    EXPECT_FALSE(launcher->TouchInRange()) << "too flat";
}

// A hit cell with all six neighbours known: a red bubble in the middle of row 4.
class LandingSideTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        Build(10, 7, {". . .", ". .", "s s s s s s s", " s s s s s s", ". . . r . . ."});
        MakeLauncher({0, -4}, grid.get());
        StartLauncher();
        hit = Cell(4, 3);
    }
    GridCell* hit = nullptr;
};

TEST_F(LandingSideTest, TheSideOfTheHitPicksTheNeighbour) {
    // The neighbours are looked up once; the cases change what these cells hold, not which cells
    // they are.
    const NeighBors n(hit);
    const std::vector<GridCell*> leftSide = {n.BottomLeft, n.Left, n.TopLeft};
    const std::vector<GridCell*> all = {n.BottomLeft, n.Left, n.TopLeft, n.BottomRight, n.Right, n.TopRight};
    struct Case {
        const char* what;
        Vector2 offset;
        std::vector<GridCell*> filled;
        GridCell* expected;
    };
    // A hit below the centre tries its side in the order bottom, middle, top; a hit level with it
    // or above tries middle, bottom, top. Once that side is full, distance from the hit point
    // decides, so a low left hit goes to BottomRight and a high left hit to TopRight. An offset of
    // 1e-6 counts as zero, which keeps float noise from switching side or order.
    const std::vector<Case> cases = {
        {"left, below", {-0.1f, -0.1f}, {}, n.BottomLeft},
        {"left, below, bottom-left taken", {-0.1f, -0.1f}, {n.BottomLeft}, n.Left},
        {"left, below, two taken", {-0.1f, -0.1f}, {n.BottomLeft, n.Left}, n.TopLeft},
        {"left, above", {-0.1f, 0.1f}, {}, n.Left},
        {"left, above, left taken", {-0.1f, 0.1f}, {n.Left}, n.BottomLeft},
        {"right, below", {0.1f, -0.1f}, {}, n.BottomRight},
        {"right, below, bottom-right taken", {0.1f, -0.1f}, {n.BottomRight}, n.Right},
        {"right, above", {0.1f, 0.1f}, {}, n.Right},
        {"right, above, right taken", {0.1f, 0.1f}, {n.Right}, n.BottomRight},
        {"right, above, two taken", {0.1f, 0.1f}, {n.Right, n.BottomRight}, n.TopRight},
        {"level with the centre is not bottom", {-0.1f, 0.0f}, {}, n.Left},
        {"on the vertical is not left", {0.0f, -0.1f}, {}, n.BottomRight},
        {"a rounding error off the vertical is on it", {-1e-6f, -0.1f}, {}, n.BottomRight},
        {"a rounding error below the centre is level with it", {-0.1f, -1e-6f}, {}, n.Left},
        {"the centre itself: right, not bottom", {0.0f, 0.0f}, {}, n.Right},
        // With that side full the nearest free place on the other side is taken, so the shot the
        // line promises still fires.
        {"left side full: the nearest other", {-0.1f, -0.1f}, leftSide, n.BottomRight},
        {"left side full, above: the nearest other", {-0.1f, 0.1f}, leftSide, n.TopRight},
        {"all six full", {-0.1f, -0.1f}, all, nullptr},
    };
    for (const Case& c : cases) {
        // Row 3 is full of stones; empty the two upper neighbours first so every case starts alike.
        n.TopLeft->DestroyGridObjects();
        n.TopRight->DestroyGridObjects();
        for (GridCell* f : c.filled) f->SetObject(kStone);
        // Targets are set after the filling because the choice depends on which neighbours are
        // occupied at that moment.
        launcher->SetShootTargets(hit, Pos(hit) + c.offset, launcher->shootBubble());
        EXPECT_EQ(launcher->freeTargetGridCell(), c.expected) << c.what;
        EXPECT_EQ(launcher->CanShoot(), c.expected != nullptr) << c.what;
        // The hit cell is recorded even when all six neighbours are full, so a hit alone does not
        // mean that a shot is possible.
        EXPECT_EQ(launcher->hitTargetGridCell(), hit) << c.what;
        // The side and lower neighbours are emptied only here; a stone left in one would change
        // the next case's choice.
        for (GridCell* f : c.filled) f->DestroyGridObjects();
    }
}

TEST_F(LandingSideTest, AnEmptyCeilingCellIsItsOwnLandingCell) {
    GridCell* top = Cell(2, 3);
    top->DestroyGridObjects();
    // On an occupied cell this low left offset would pick BottomLeft; an empty ceiling cell
    // overrides the side rule.
    launcher->SetShootTargets(top, Pos(top) + Vector2{-0.1f, -0.1f}, launcher->shootBubble());
    EXPECT_EQ(launcher->freeTargetGridCell(), top);

    // Without a hit cell there is nothing to land in.
    launcher->SetShootTargets(nullptr, {}, launcher->shootBubble());
    EXPECT_FALSE(launcher->CanShoot());
    // The area is null here, not an empty group, so code reading it has to allow for that.
    EXPECT_EQ(launcher->shootGridCellsArea(), nullptr);
}

// The aiming line straight up from below a lone ceiling bubble, at a chosen distance.
class DotsTest : public LauncherFixture {
protected:
    // The grid comes first because the launcher is placed relative to the bubble. The ray length
    // is the distance minus 0.375: 0.875 gives 0.5, 1.875 gives 1.5 and 4.375 gives 4.
    void AimFromBelow(float distance) {
        Build(8, 7, {". . .", ". .", ". . . r . . ."});
        const Vector2 bubble = Pos(Cell(2, 3));
        MakeLauncher(bubble - Vector2{0, distance}, grid.get());
        StartLauncher();
        // Touching 3 units beyond the bubble keeps the finger out of the too-close range even when
        // the bubble is only 0.875 away.
        Aim(bubble + Vector2{0, 3});
    }
    std::vector<GameObject*> ShownDots() const {
        std::vector<GameObject*> out;
        // Entries can be null or switched off, so the pool's size says nothing about how many dots
        // are visible.
        for (const auto& r : launcher->ShootLineObjects())
            if (r && r->gameObject().ActiveSelf()) out.push_back(&r->gameObject());
        return out;
    }
};

// Swept radius 0.125 (half the 0.25 bubble): the centre stops 0.375 short of the bubble's centre.
TEST_F(DotsTest, ALineShorterThanOneUnitHasNoDots) {
    AimFromBelow(0.875f);
    ASSERT_EQ(launcher->hitTargetGridCell(), Cell(2, 3));
    EXPECT_LT(launcher->RaySelector()->RayLength(), 1.0f);
    EXPECT_TRUE(ShownDots().empty());
}

TEST_F(DotsTest, ALineBetweenOneAndTwoUnitsHasOneHalfSizeDotAtItsEnd) {
    AimFromBelow(1.875f);
    const auto* mRS = launcher->RaySelector();
    ASSERT_GT(mRS->RayLength(), 1.0f);
    ASSERT_LT(mRS->RayLength(), 2.0f);
    const auto dots = ShownDots();
    ASSERT_EQ(dots.size(), 1u);
    // A straight shot has a single leg, so point 1 is its end.
    const Vector2 end = mRS->ShootLinePoints()[1];
    EXPECT_NEAR(dots[0]->Position().x, end.x, 1e-4f);
    EXPECT_NEAR(dots[0]->Position().y, end.y, 1e-4f);
    EXPECT_FLOAT_EQ(dots[0]->LocalScale().x, 0.5f);
    EXPECT_EQ(dots[0]->GetComponent<SpriteRenderer>()->sprite, launcher->shootBubble()->sprite);
}

// The 4-unit line carries three dots, whose scale falls in even steps of 0.2.
TEST_F(DotsTest, DotsShrinkToATenthAndThePoolOnlyGrows) {
    AimFromBelow(4.375f);
    auto dots = ShownDots();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_FLOAT_EQ(dots[0]->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(dots[1]->LocalScale().x, 0.3f);
    EXPECT_FLOAT_EQ(dots[2]->LocalScale().x, 0.1f);

    // A shorter line hides the surplus dots instead of destroying them.
    const std::size_t pool = launcher->ShootLineObjects().size();
    // Launcher, slot and loaded bubble are brought to one point 1.875 below the target, so the new
    // line is 1.5 long and needs one dot.
    launcher->gameObject().SetPosition({launcher->gameObject().Position().x, Pos(Cell(2, 3)).y - 1.875f, 0});
    launcher->bubblePosition->SetLocalPosition({});
    launcher->shootBubble()->gameObject().SetPosition(launcher->gameObject().Position());
    Aim(Pos(Cell(2, 3)) + Vector2{0, 3});
    EXPECT_EQ(ShownDots().size(), 1u);
    EXPECT_EQ(launcher->ShootLineObjects().size(), pool);

    // A shot hides the line before it flies and still needs its targets, so only CleanTargets may
    // withdraw them.
    launcher->HideShootLine();
    EXPECT_FALSE(launcher->ShootLine()->ActiveSelf());
    EXPECT_TRUE(launcher->CanShoot()) << "hiding keeps the targets";
    launcher->CleanTargets();
    EXPECT_FALSE(launcher->CanShoot());
}

}  // namespace
}  // namespace qv::launcher_test
