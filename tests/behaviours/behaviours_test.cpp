// The special objects of level play on a running board: the absorbing bubble, the blast, the skull,
// the fish and the bottle.

#include <gtest/gtest.h>

#include <cmath>

#include "behaviours_fixture.h"
#include "levelplay/behaviours/absorbs_behavior.h"
#include "levelplay/behaviours/explosive_behavior.h"
#include "levelplay/behaviours/fish_behavior.h"
#include "levelplay/behaviours/rum_behavior.h"
#include "levelplay/behaviours/skull_behavior.h"
#include "platform/physics/circle_collider2d.h"

namespace qv::test {
namespace {

// Builds a matched group from (row, column) pairs, so a test can raise the match event directly
// without shooting or searching for matches.
CellsGroup Group(SpecialsTest& t, std::vector<std::pair<int, int>> cells) {
    CellsGroup g;
    for (auto [r, c] : cells) g.Add(t.Cell(r, c));
    return g;
}

TEST_F(SpecialsTest, AbsorbingBubbleNextToAMatchTakesItsColour) {
    Start(7, 6, {"", "", "r r r g g g", "a r g g g", "b b b b b b"});
    ASSERT_EQ(IdAt(3, 0), kAbsorb);
    int collected = 0;
    // Counts only notices that carry the absorbing bubble's id; those for other bubbles add 0.
    GameEvents::Current().CollectGridObjectEvent.Add([&](int id) { collected += id == kAbsorb; });
    CellsGroup reds = Group(*this, {{2, 0}, {2, 1}, {2, 2}, {3, 1}});
    GameEvents::Current().MatchCollectByIdEvent.Invoke(kRed, reds);
    // Gone at once, silently: no label, no score, but its own collect notice.
    EXPECT_TRUE(Cell(3, 0)->IsEmpty());
    // This takes 6 frames, about 0.17 seconds, and the cell must still be empty. The 4 frames of
    // the later wait bring the total to about 0.29 seconds, by which time the red bubble must be
    // there.
    StepSeconds(0.15f);
    EXPECT_TRUE(Cell(3, 0)->IsEmpty());
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(scoreAdded, 0);
    StepSeconds(0.1f);
    ASSERT_EQ(IdAt(3, 0), kRed);
    EXPECT_EQ(Cell(3, 0)->Mainobject()->Hits(), 0);
}

// What counts is the group passed with the event. In row 2 the cell (3, 4) touches columns 4 and
// 5, while the group ends at column 2.
TEST_F(SpecialsTest, AbsorbingBubbleBesideOnlyTheLandingCellStaysPut) {
    Start(7, 6, {"", "", "r r r g g g", "g g g b a", "", ""});
    // The shot settled at (4, 4), beside the absorbing bubble; the matched group is far away.
    GameEvents::Current().MatchCollectByIdEvent.Invoke(kRed, Group(*this, {{2, 0}, {2, 1}, {2, 2}}));
    StepSeconds(0.5f);
    EXPECT_EQ(IdAt(3, 4), kAbsorb);
}

// The absorbing bubble at (3, 3) touches the group only through (3, 2), and the one at (3, 0)
// through three cells. One shared neighbour is enough.
TEST_F(SpecialsTest, TwoAbsorbingBubblesBesideOneGroupBothTakeTheColour) {
    Start(7, 6, {"", "", "r r r g g g", "a r r a g", "b b b b b b"});
    GameEvents::Current().MatchCollectByIdEvent.Invoke(
        kRed, Group(*this, {{2, 0}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    StepSeconds(0.3f);
    EXPECT_EQ(IdAt(3, 0), kRed);
    EXPECT_EQ(IdAt(3, 3), kRed);
}

TEST_F(SpecialsTest, AbsorbingBubbleStopsListeningOnceCollected) {
    Start(7, 6, {"", "", "r r r g g g", "a r g g g", "b b b b b b"});
    GameObject* absorber = &Cell(3, 0)->Mainobject()->gameObject();
    // Makes sure the behaviour was attached at all; otherwise the empty cell at the end would
    // prove nothing.
    ASSERT_NE(absorber->GetComponent<AbsorbsBehavior>(), nullptr);
    Cell(3, 0)->DestroyGridObjects();
    rt.Step(kFrame);
    // Both cells border (3, 0), so a listener that was still active would put a red bubble there.
    GameEvents::Current().MatchCollectByIdEvent.Invoke(kRed, Group(*this, {{2, 0}, {2, 1}}));
    StepSeconds(0.3f);
    EXPECT_TRUE(Cell(3, 0)->IsEmpty());
}

// A blast object at a cell's centre, as an effect would be created there.
GameObject& Blast(SpecialsTest& t, int row, int col, float scale, float colliderRadius) {
    GameObject& g = t.rt.CreateObject("blast");
    g.SetPosition(t.Cell(row, col)->gameObject().Position());
    g.SetLocalScale({scale, scale, scale});
    // A radius of 0 means no collider is added, which leaves the behaviour to use its own default.
    if (colliderRadius > 0) {
        auto* c = g.AddComponent<CircleCollider2D>();
        c->radius = colliderRadius;
        c->SetEnabled(false);
    }
    // Added last, so that position, scale and collider are already in place whenever the behaviour
    // first reads them.
    g.AddComponent<ExplosiveBehavior>();
    return g;
}

TEST_F(SpecialsTest, BlastRadiusComesFromTheColliderAndTheScale) {
    struct Case {
        const char* name;
        // The first case expects 0.5 * 1.2 = 0.6. The second has no collider and expects 1.0 at
        // scale 0.5, which corresponds to 2.0 before scaling.
        float scale, collider, radius;
    } cases[] = {{"collider 0.5 at scale 1.2", 1.2f, 0.5f, 0.6f},
                 {"no collider at scale 0.5", 0.5f, 0.0f, 1.0f}};
    Start(6, 4, {"", "", "r g b r"});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // No frame is stepped inside the loop, so the radius is read and the object destroyed
        // without the board advancing.
        GameObject& g = Blast(*this, 0, 0, k.scale, k.collider);
        EXPECT_NEAR(g.GetComponent<ExplosiveBehavior>()->Radius(), k.radius, 1e-5f);
        rt.Destroy(&g);
    }
}

TEST_F(SpecialsTest, BlastCollectsEveryBubbleInRangeProtectedOnesTooForTen) {
    MatchGrid& grid = Start(
        8, 7, {"", "", "r g b r g b r", "g b R g b r", "b r g b r g b", "r g b r g b", "g b r g b r g"});
    std::vector<GridCell*> inRange, outOfRange;
    const Vector3 centre = Cell(4, 3)->gameObject().Position();
    for (GridCell* c : grid.GetNotEmptyCells()) {
        // Sorts the cells by the radius the blast will have, 0.5 * 1.2 = 0.6, measured in the
        // plane from (4, 3). This has to happen before the blast, while the cells still hold their
        // bubbles.
        const Vector3 d = c->gameObject().Position() - centre;
        (std::sqrt(d.x * d.x + d.y * d.y) < 0.6f ? inRange : outOfRange).push_back(c);
    }
    ASSERT_EQ(inRange.size(), 7u);  // the cell and its six neighbours, (3, 2) under a chain
    ASSERT_TRUE(Cell(3, 2)->Protected());
    Blast(*this, 4, 3, 1.2f, 0.5f);
    rt.Step(kFrame);
    StepSeconds(0.5f);
    for (GridCell* c : inRange) EXPECT_TRUE(c->IsEmpty()) << c->ToString();
    for (GridCell* c : outOfRange) EXPECT_FALSE(c->IsEmpty()) << c->ToString();
    // Seven bubbles at ten points each; the chained one scores like the others.
    EXPECT_EQ(scoreAdded, 70);
    // The chain went with its bubble: the next bubble placed there is free.
    EXPECT_EQ(Cell(3, 2)->Overlay(), nullptr);
    Cell(3, 2)->SetObject(kRed);
    EXPECT_FALSE(Cell(3, 2)->Protected());
}

TEST_F(SpecialsTest, WhatABlastCutsOffFallsAtOnce) {
    // The blue under (2, 3) holds a small island; the blast takes it and its neighbours.
    Start(8, 7, {"", "", "r . . b . . g", " . . b . . .", " . . r . . ", " . . g g . ."});
    StepSeconds(0.1f);
    // The blast at (3, 2) also reaches (2, 3) above and (4, 2) below. That leaves the pair at (5,
    // 2) and (5, 3) with nothing to hang from, while the two outer bubbles in row 2 are out of
    // range.
    Blast(*this, 3, 2, 1.2f, 0.5f);
    rt.Step(kFrame);
    // Read after a single step, because a later look could not tell whether the fall began in the
    // same frame as the blast.
    EXPECT_GT(MainObject::FallDownCount(), 0) << "the island falls in the blast's own frame";
    EXPECT_TRUE(Cell(4, 2)->IsEmpty());
    EXPECT_TRUE(Cell(5, 2)->IsEmpty());
    EXPECT_TRUE(Cell(5, 3)->IsEmpty());
    EXPECT_FALSE(Cell(2, 0)->IsEmpty());
    EXPECT_FALSE(Cell(2, 6)->IsEmpty());
}

TEST_F(SpecialsTest, BlastOffAnyCellCollectsNothing) {
    Start(7, 6, {"", "", "r g b r g b", "g b r g b"});
    GameObject& g = rt.CreateObject("blast");
    // Far outside the small grid, so no cell lies under the blast.
    g.SetPosition({40.0f, 40.0f, 0.0f});
    g.AddComponent<ExplosiveBehavior>();
    const auto before = board->CurrentGrid()->GetNotEmptyCells().size();
    StepSeconds(0.3f);
    EXPECT_EQ(board->CurrentGrid()->GetNotEmptyCells().size(), before);
}

// Creates the object as a child of an anchor that already stands at the start point; the object is
// given no position of its own.
GameObject& Flyer(SpecialsTest& t, const char* name, Vector3 at) {
    GameObject& anchor = t.rt.CreateObject(std::string(name) + "_anchor");
    anchor.SetPosition(at);
    return t.rt.CreateObject(name, &anchor);
}

TEST_F(SpecialsTest, SkullWithoutATargetPulsesAndGoesAway) {
    // Every visible bubble carries an overlay.
    Start(6, 4, {"", "", "* * * *", "* * *"});
    GameObject& skull = Flyer(*this, "skull", {1.0f, 1.0f, 0.0f});
    skull.AddComponent<SkullBehavior>();
    // Ref turns false once the object is destroyed, so the test can ask whether it still exists
    // without touching a dead pointer.
    Ref<GameObject> ref(&skull);
    const auto before = board->CurrentGrid()->GetNotEmptyCells().size();
    // The skull must still exist after about 0.3 seconds and be gone by about 0.5, so its pulse
    // has to end between the two checks.
    StepSeconds(0.3f);
    EXPECT_TRUE(ref);
    StepSeconds(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(board->CurrentGrid()->GetNotEmptyCells().size(), before);
    EXPECT_EQ(win.checks, 0);
}

TEST_F(SpecialsTest, SkullFliesToABubbleCollectsItAndChecksTheResult) {
    // Only (3, 1) is free of an overlay, so the skull has one possible target and the test does
    // not depend on how it chooses.
    Start(6, 4, {"", "", "* * * *", "* r *"});
    GameObject& skull = Flyer(*this, "skull", {1.0f, 1.0f, 0.0f});
    skull.AddComponent<SkullBehavior>();
    Ref<GameObject> ref(&skull);
    // Taken before the flight, so that only a check caused by the skull is counted.
    const int checks = win.checks;
    StepSeconds(1.6f);
    EXPECT_TRUE(Cell(3, 1)->IsEmpty());
    EXPECT_EQ(scoreAdded, 10);
    EXPECT_EQ(win.checks, checks + 1);
    // Collecting the bubble and removing the skull are separate steps; the object gets a little
    // more time to go.
    StepSeconds(0.3f);
    EXPECT_FALSE(ref);
}

TEST_F(SpecialsTest, RumWithoutAFlyTargetIsDestroyedAtOnce) {
    Start(6, 4, {"", "", "r g b r"});
    GameObject& rum = Flyer(*this, "rum", {1.0f, 1.0f, 0.0f});
    rum.AddComponent<RumBehavior>();  // empty fly target name
    Ref<GameObject> ref(&rum);
    // One frame is all the bottle gets: with no target to fly to, it must not linger for a growing
    // phase.
    rt.Step(kFrame);
    EXPECT_FALSE(ref);
}

TEST_F(SpecialsTest, RumGrowsAndFliesToTheSharedTarget) {
    Start(6, 4, {"", "", "r g b r"});
    GameObject& goal = rt.CreateObject("Launcher");
    goal.SetPosition({0.0f, -3.0f, 0.0f});
    GameObject& rum = Flyer(*this, "rum", {1.0f, 1.0f, 0.0f});
    rum.AddComponent<RumBehavior>()->flyTargetName = "Launcher";
    // A second bottle with another name still flies to the target found first.
    GameObject& other = Flyer(*this, "rum2", {1.0f, 1.0f, 0.0f});
    // No object has this name, so the second bottle can survive only by using the target already
    // found. That target is static, which is why the fixture resets it around each test.
    other.AddComponent<RumBehavior>()->flyTargetName = "Nowhere";
    Ref<GameObject> ref(&rum), ref2(&other);
    StepSeconds(0.3f);
    // The bottle has doubled in size by now.
    EXPECT_NEAR(rum.LocalScale().x, 2.0f, 1e-3f);
    EXPECT_TRUE(ref2);
    bool arrived = false;
    // The distance is measured before each step, because the bottle is destroyed after arriving
    // and its position can no longer be read. The ref test guards that read, and 200 frames, about
    // 5.7 seconds, bound the wait.
    for (int i = 0; i < 200 && ref; ++i) {
        if ((rum.Position() - goal.Position()).Magnitude() < 0.05f) arrived = true;
        rt.Step(kFrame);
    }
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(ref);
}

TEST_F(SpecialsTest, FishWithAMissingPathGoesAwayAfterItsPulse) {
    Start(6, 4, {"", "", "r g b r"});
    GameObject& fish = Flyer(*this, "fish", {1.0f, 1.0f, 0.0f});
    // The list has one entry and that entry is null, which is a different case from an empty list.
    fish.AddComponent<FishBehavior>()->pathes = {nullptr};
    Ref<GameObject> ref(&fish);
    StepSeconds(0.3f);
    EXPECT_TRUE(ref);
    StepSeconds(0.2f);
    EXPECT_FALSE(ref);
    // Its reference point goes with it.
    EXPECT_EQ(rt.Find("FishPathStart"), nullptr);
}

TEST_F(SpecialsTest, RegisteredBombEffectBlastsWhereItIsCreated) {
    Start(7, 6, {"", "", "r g b r g b", "g b r g b", "b r g b r g"});
    // The template comes from the registration done in SetUp; without it nothing would be created
    // below.
    ASSERT_NE(Creator::FindTemplate(kBlastEffectName), nullptr);
    GridCell* c = Cell(3, 2);
    Creator::InstantiateAnimatedPrefabAtPosition(kBlastEffectName, &c->gameObject(),
                                                 c->gameObject().Position(), SortingOrder::MainExplode, true,
                                                 nullptr);
    StepSeconds(0.5f);
    EXPECT_TRUE(c->IsEmpty());
    EXPECT_TRUE(Cell(2, 2)->IsEmpty());
    EXPECT_TRUE(Cell(4, 3)->IsEmpty());
    EXPECT_FALSE(Cell(2, 0)->IsEmpty());
    // Ten points each for (3, 2) and its six neighbours: (2, 2), (2, 3), (3, 1), (3, 3), (4, 2)
    // and (4, 3).
    EXPECT_EQ(scoreAdded, 70);
}

}  // namespace
}  // namespace qv::test
