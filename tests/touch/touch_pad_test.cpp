/*
 * Checks how a touch pad turns pointer events into messages for the objects under the pointer and
 * into screen events for its listeners. Most tests call the pad's handlers directly, with world
 * points converted through the camera; a derived fixture goes through the runtime's input instead,
 * so that presses, moves and releases have to be worked out from frame to frame. Targets append to
 * one shared log, and the tests compare its exact order, clearing it between phases where only the
 * new messages matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelplay/board/touch_pad_state.h"
#include "platform/camera.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "toolkit/touch/touch_manager.h"
#include "toolkit/touch/touch_pad.h"
#include "toolkit/touch/touch_pad_message_target.h"

namespace qv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The camera sits 10 units in front of the play field (z = 0), looking at the origin.
class TouchPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hit test is set on the TouchManager class, not on this runtime, so it would outlive
        // the test that set it. Clearing it here and in TearDown keeps one test's panel from
        // covering another's objects.
        TouchManager::ClearUiHitTest();
        GameObject& cam = rt.CreateObject("camera");
        cam.SetPosition({0, 0, -10});
        camera = cam.AddComponent<Camera>();
        pad = rt.CreateObject("pad").AddComponent<TouchPad>();
        // With input reading off, the pad hears only the handler calls a test makes itself;
        // TouchPadInputTest switches it back on.
        pad->readInput = false;
    }
    void TearDown() override { TouchManager::ClearUiHitTest(); }

    // A touchable disc that logs every message it receives as "name.Message".
    TouchPadMessageTarget* Target(const std::string& name, Vector3 at, float radius = 0.4f) {
        GameObject& g = rt.CreateObject(name);
        g.SetPosition(at);
        g.AddComponent<CircleCollider2D>()->radius = radius;
        auto* t = g.AddComponent<TouchPadMessageTarget>();
        // The name is captured by value because the handlers run long after the caller's string
        // may be gone; what can stay a pointer, as it is given string literals.
        auto logAs = [this, name](const char* what) {
            return [this, name, what](const TouchPadEventArgs&) { log.push_back(name + "." + what); };
        };
        t->PointerDownEvent = logAs("PointerDown");
        t->DragBeginEvent = logAs("DragBegin");
        t->DragEnterEvent = logAs("DragEnter");
        t->DragExitEvent = logAs("DragExit");
        t->DragDropEvent = logAs("DragDrop");
        t->PointerUpEvent = logAs("PointerUp");
        t->DragEvent = logAs("Drag");
        return t;
    }
    // Goes through the camera because the pad takes screen positions while the tests think in
    // world units on the plane z = 0. The id tells fingers apart, and 0 is the one used unless a
    // test says otherwise.
    PointerEventData At(Vector2 world, int id = 0) const {
        const Vector3 s = camera->WorldToScreenPoint(Vector3{world.x, world.y, 0});
        return {id, {s.x, s.y}};
    }
    using Log = std::vector<std::string>;

    Runtime rt;
    // Both point at components owned by objects in rt, and neither is cleared when a test destroys
    // that object, so they must not be used after that.
    Camera* camera = nullptr;
    TouchPad* pad = nullptr;
    Log log;
};

TEST_F(TouchPadTest, DragFromOneObjectToAnother) {
    Target("A", {-1, 0, 0});
    Target("B", {1, 0, 0});
    int screenDrags = 0;
    pad->ScreenDragEvent.Add([&](const TouchPadEventArgs&) { ++screenDrags; });

    pad->OnPointerDown(At({-1, 0}));
    pad->OnBeginDrag(At({-0.9f, 0}));
    pad->OnDrag(At({-0.9f, 0}));
    EXPECT_EQ(log, (Log{"A.PointerDown", "A.DragBegin", "A.Drag"}));
    log.clear();

    pad->OnDrag(At({1, 0}));
    // The drag that crosses from one target to another sends only the exit and the enter, in that
    // order. B hears its first Drag on the next move.
    EXPECT_EQ(log, (Log{"A.DragExit", "B.DragEnter"}));
    log.clear();
    pad->OnDrag(At({1.1f, 0}));
    pad->OnDrag(At({1.2f, 0}));
    EXPECT_EQ(log, (Log{"B.Drag", "B.Drag"}));
    log.clear();

    pad->OnPointerUp(At({1.2f, 0}));
    // The release goes to the target the drag ended on, PointerUp before DragDrop; A, already
    // left, hears nothing more.
    EXPECT_EQ(log, (Log{"B.PointerUp", "B.DragDrop"}));
    EXPECT_FALSE(pad->IsTouched());
    // The total matches the one OnBeginDrag plus the four OnDrag calls, so screen listeners also
    // hear the move that changed targets.
    EXPECT_EQ(screenDrags, 5);
}

TEST_F(TouchPadTest, ReleaseOnThePressedObjectAndElsewhere) {
    Target("A", {-1, 0, 0});
    Target("B", {1, 0, 0});
    // Pressed object: one PointerUp from the earlier-target pass, then the drop.
    pad->OnPointerDown(At({-1, 0}));
    pad->OnPointerUp(At({-1, 0}));
    EXPECT_EQ(log, (Log{"A.PointerDown", "A.PointerUp", "A.DragDrop"}));
    log.clear();

    // Released over an object that was never a target: it hears the release and the drop too.
    pad->OnPointerDown(At({-1, 0}));
    pad->OnPointerUp(At({1, 0}));
    // A, the pressed object, hears the release but not the drop, which belongs to the object under
    // the pointer. B gets no DragEnter, because no drag was sent in between.
    EXPECT_EQ(log, (Log{"A.PointerDown", "A.PointerUp", "B.PointerUp", "B.DragDrop"}));
}

TEST_F(TouchPadTest, ScreenEventsCarryTheFirstTargetAndWorldPosition) {
    auto* a = Target("A", {-1, 0, 0});
    Vector3 downAt;
    TouchPadMessageTarget* first = nullptr;
    int ups = 0;
    pad->ScreenPointerDownEvent.Add([&](const TouchPadEventArgs& e) {
        downAt = e.WorldPos();
        first = e.firstSelected.Get();
    });
    pad->ScreenPointerUpEvent.Add([&](const TouchPadEventArgs&) { ++ups; });
    pad->OnPointerDown(At({-1, 0.2f}));
    EXPECT_EQ(first, a);
    EXPECT_NEAR(downAt.x, -1.0f, 1e-4f);
    EXPECT_NEAR(downAt.y, 0.2f, 1e-4f);
    EXPECT_NEAR(pad->GetWorldTouchPos().y, 0.2f, 1e-4f);

    // A horizontal move: the dominant axis is x; a vertical one gives y.
    pad->OnBeginDrag(At({-0.5f, 0.3f}));
    // From (-1, 0.2) to (-0.5, 0.3) the pointer moves 0.5 in x and 0.1 in y, so x wins. The next
    // drag moves by 1 in y alone.
    EXPECT_EQ(pad->CurrentArgs().PriorAxe(), (Vector2{1, 0}));
    pad->OnDrag(At({-0.5f, 1.3f}));
    EXPECT_EQ(pad->CurrentArgs().PriorAxe(), (Vector2{0, 1}));
    EXPECT_GT(pad->CurrentArgs().LastDragDirection().y, 0.0f);

    pad->OnPointerExit(At({-0.5f, 1.3f}));
    EXPECT_FALSE(pad->IsTouched());
    EXPECT_EQ(ups, 0) << "an exit ends the touch without the screen release event";
}

// The pad follows the finger that pressed first. Another finger's press and drag send no messages,
// yet its release still clears the touched state without telling A. The followed finger's own
// release afterwards reaches A as usual, even though IsTouched is already false.
TEST_F(TouchPadTest, SecondFingerIsIgnoredButItsReleaseEndsTheTouch) {
    Target("A", {-1, 0, 0});
    Target("B", {1, 0, 0});
    pad->OnPointerDown(At({-1, 0}, 0));
    pad->OnPointerDown(At({1, 0}, 1));
    EXPECT_EQ(log, (Log{"A.PointerDown"}));
    pad->OnDrag(At({1, 0}, 1));
    pad->OnPointerUp(At({1, 0}, 1));
    EXPECT_FALSE(pad->IsTouched()) << "any release clears the touch, even of a finger not followed";
    EXPECT_EQ(log, (Log{"A.PointerDown"}));

    pad->OnPointerUp(At({-1, 0}, 0));
    EXPECT_EQ(log, (Log{"A.PointerDown", "A.PointerUp", "A.DragDrop"}));
}

TEST_F(TouchPadTest, ElementInFrontHidesWorldObjectsButThePadIsTouched) {
    Target("behind", {-1, 0, 0});
    Target("inFront", {1, 0, -7});  // 3 units from the camera
    // A panel 5 units in front of the camera covers the whole screen.
    TouchManager::SetUiHitTest([](Vector2) { return UiPointerHit{false, -5.0f}; });

    pad->OnPointerDown(At({-1, 0}));
    EXPECT_TRUE(pad->IsTouched());
    EXPECT_FALSE(pad->CurrentArgs().firstSelected);
    pad->OnPointerUp(At({-1, 0}));
    pad->OnPointerDown(At({1, 0}));
    pad->OnPointerUp(At({1, 0}));
    EXPECT_EQ(log, (Log{"inFront.PointerDown", "inFront.PointerUp", "inFront.DragDrop"}));

    // Without the top-collider rule every collider at the point counts, covered or not.
    log.clear();
    pad->onlyTopCollider = false;
    pad->OnPointerDown(At({-1, 0}));
    EXPECT_EQ(log, (Log{"behind.PointerDown"}));
}

// Depth decides between colliders at the same point: the one at z = -1 is 9 units from the camera
// and the other 10. With the rule off both are targets, and the nearer one hears the message
// first.
TEST_F(TouchPadTest, OnlyTheFrontMostOfOverlappingCollidersIsATarget) {
    Target("back", {0, 0, 0});
    auto* front = Target("front", {0, 0, -1});
    pad->OnPointerDown(At({0, 0}));
    EXPECT_EQ(log, (Log{"front.PointerDown"}));
    EXPECT_EQ(pad->CurrentArgs().firstSelected.Get(), front);
    pad->OnPointerUp(At({0, 0}));

    log.clear();
    pad->onlyTopCollider = false;
    pad->OnPointerDown(At({0, 0}));
    EXPECT_EQ(log, (Log{"front.PointerDown", "back.PointerDown"}));
}

// The plain disc is nearer to the camera but has no message target, so the first selected is the
// one behind it. The plain disc still counts among the hits, which makes two.
TEST_F(TouchPadTest, FirstSelectedSkipsCollidersWithoutTarget) {
    pad->onlyTopCollider = false;
    GameObject& plain = rt.CreateObject("plain");
    plain.SetPosition({0, 0, -1});
    plain.AddComponent<CircleCollider2D>();
    auto* t = Target("t", {0, 0, 0});
    pad->OnPointerDown(At({0, 0}));
    EXPECT_EQ(pad->CurrentArgs().firstSelected.Get(), t);
    EXPECT_EQ(pad->CurrentArgs().hits.size(), 2u);
}

// Switching activity off silences both the target messages and the screen events, but IsTouched
// still follows the press and the release.
TEST_F(TouchPadTest, InactivePadTracksTheTouchOnly) {
    Target("A", {0, 0, 0});
    int screenEvents = 0;
    pad->ScreenPointerDownEvent.Add([&](const TouchPadEventArgs&) { ++screenEvents; });
    pad->ScreenPointerUpEvent.Add([&](const TouchPadEventArgs&) { ++screenEvents; });
    pad->SetTouchActivity(false);
    pad->OnPointerDown(At({0, 0}));
    EXPECT_TRUE(pad->IsTouched());
    pad->OnDrag(At({0.1f, 0}));
    pad->OnPointerUp(At({0.1f, 0}));
    EXPECT_FALSE(pad->IsTouched());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(screenEvents, 0);
}

TEST_F(TouchPadTest, DisabledAndDestroyedTargetsAreSkipped) {
    auto* a = Target("A", {-1, 0, 0});
    Target("B", {1, 0, 0});
    a->SetEnabled(false);
    pad->OnPointerDown(At({-1, 0}));
    EXPECT_TRUE(log.empty());
    pad->OnPointerUp(At({-1, 0}));

    a->SetEnabled(true);
    pad->OnPointerDown(At({-1, 0}));
    // The pressed object vanishes in the middle of the touch. The next drag must go on to B
    // without sending A an exit, and the release must not reach A either.
    rt.DestroyImmediate(&a->gameObject());
    pad->OnDrag(At({1, 0}));
    pad->OnPointerUp(At({1, 0}));
    EXPECT_EQ(log, (Log{"A.PointerDown", "B.DragEnter", "B.PointerUp", "B.DragDrop"}));
}

TEST_F(TouchPadTest, OneInstancePerScene) {
    EXPECT_EQ(TouchPad::Instance(), pad);
    GameObject& second = rt.CreateObject("pad2");
    // Ref is used rather than a plain pointer because the object is expected to be destroyed in
    // the step, and a Ref then tests false instead of dangling.
    Ref<TouchPad> secondPad = second.AddComponent<TouchPad>();
    Ref<GameObject> secondObject = &second;
    // The duplicate is removed during a step, not when it is added, and its whole object goes with
    // it. The first pad stays the instance.
    rt.Step(kFrame);
    EXPECT_FALSE(secondObject);
    EXPECT_FALSE(secondPad);
    EXPECT_EQ(TouchPad::Instance(), pad);
}

TEST_F(TouchPadTest, WorldTouchPosWithoutCameraIsOrigin) {
    pad->OnPointerDown(At({2, 3}));
    EXPECT_NEAR(pad->WorldTouchPos().x, 2.0f, 1e-4f);
    // Without a camera the screen position cannot be turned into a world one, so the pad answers
    // with the zero vector rather than the earlier (2, 3).
    rt.DestroyImmediate(&camera->gameObject());
    EXPECT_EQ(pad->GetWorldTouchPos(), (Vector3{}));
}

// --- fed from the runtime's Input ---

class TouchPadInputTest : public TouchPadTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because it creates the pad whose flag is changed next.
        TouchPadTest::SetUp();
        pad->readInput = true;
    }
    // Sets the pointer state first and then steps, so the pad sees it within that same frame.
    // Extra touches are listed again for each frame they are held; leaving one out counts as
    // lifting it.
    void Frame(bool down, Vector2 world, std::vector<Vector2> extra = {}) {
        const PointerEventData e = At(world);
        rt.GetInput().SetPointer(down, e.position);
        for (Vector2 w : extra) rt.GetInput().AddSecondTouch(At(w).position);
        rt.Step(kFrame);
    }
};

TEST_F(TouchPadInputTest, PressDragAndReleaseFromThePointer) {
    Target("A", {-1, 0, 0});
    Target("B", {1, 0, 0});
    Frame(true, {-1, 0});
    EXPECT_TRUE(pad->IsTouched());
    Frame(true, {-1, 0});  // holding still sends nothing
    Frame(true, {-0.9f, 0});
    Frame(true, {1, 0});
    Frame(false, {1, 0});
    EXPECT_FALSE(pad->IsTouched());
    // The single small move to -0.9 yields both DragBegin and Drag, while the jump to B yields
    // only the exit and the enter, just as with direct handler calls.
    EXPECT_EQ(log, (Log{"A.PointerDown", "A.DragBegin", "A.Drag", "A.DragExit", "B.DragEnter", "B.PointerUp",
                        "B.DragDrop"}));
}

TEST_F(TouchPadInputTest, ExtraTouchGoesDownAndUp) {
    Target("A", {-1, 0, 0});
    Target("B", {1, 0, 0});
    Frame(true, {-1, 0});
    Frame(true, {-1, 0}, {{1, 0}});
    Frame(true, {-1, 0}, {{1, 0}});
    EXPECT_TRUE(pad->IsTouched());
    Frame(true, {-1, 0});  // the second finger lifts
    // The first finger is still down, but the lift of the extra one ends the touch. A is not told,
    // so its log holds the press alone.
    EXPECT_FALSE(pad->IsTouched());
    EXPECT_EQ(log, (Log{"A.PointerDown"}));
}

TEST_F(TouchPadInputTest, PressTakenByTheInterfaceNeverReachesThePad) {
    Target("A", {-1, 0, 0});
    // A button over the left half of the screen.
    TouchManager::SetUiHitTest([](Vector2 s) -> std::optional<UiPointerHit> {
        if (s.x < 270.0f) return UiPointerHit{true, -9.0f};
        return std::nullopt;
    });
    Frame(true, {-1, 0});
    // Who owns a press is settled when it starts: sliding off the button with the pointer still
    // down does not hand the press to the pad.
    Frame(true, {1, 0});
    EXPECT_FALSE(pad->IsTouched());
    Frame(false, {1, 0});
    EXPECT_TRUE(log.empty());

    Frame(true, {1, 0});  // outside the button: the pad has it
    EXPECT_TRUE(pad->IsTouched());
    Frame(true, {-1, 0});  // dragging over the button keeps the press on the pad
    EXPECT_TRUE(pad->IsTouched());
    Frame(false, {-1, 0});
    EXPECT_FALSE(pad->IsTouched());
}

TEST_F(TouchPadInputTest, ReleaseMissedWhileSwitchedOffStillEndsThePress) {
    Target("A", {0, 0, 0});
    Frame(true, {0, 0});
    pad->SetEnabled(false);
    // The pointer goes up while the pad is disabled, so the pad does not see it and still reports
    // a touch once enabled again. Its next frame finds the pointer up, ends the press and sends A
    // the usual release messages.
    Frame(false, {0, 0});
    pad->SetEnabled(true);
    EXPECT_TRUE(pad->IsTouched());
    Frame(false, {0, 0});
    EXPECT_FALSE(pad->IsTouched());
    EXPECT_EQ(log, (Log{"A.PointerDown", "A.PointerUp", "A.DragDrop"}));
}

// The state object is given no pad, yet it reads and switches the one in the scene. Once that pad
// is destroyed it reports no touch, and setting the activity must do no harm.
TEST_F(TouchPadTest, BoardTouchStateFollowsTheScenePad) {
    TouchPadState state;
    pad->OnPointerDown(At({0, 0}));
    EXPECT_TRUE(state.IsTouched());
    state.SetTouchActivity(false);
    EXPECT_FALSE(pad->IsActive());
    rt.DestroyImmediate(&pad->gameObject());
    EXPECT_FALSE(state.IsTouched());
    state.SetTouchActivity(true);  // no pad: nothing happens
}

}  // namespace
}  // namespace qv
