// Keyboard aiming plays a virtual finger on the real touch pad in front of the real board.

#include "presentation/input/keyboard_aim.h"

#include <gtest/gtest.h>

#include "levelplay/board/touch_pad_state.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "shooting/launcher/aim_cone.h"
#include "tests/board/board_fixture.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {
namespace {

using testing_board::BoardFixture;
using testing_board::FakeShooter;

// Like the launcher: aiming while touched selects a landing cell, so a release may fire.
struct AimingShooter : FakeShooter {
    void ShowShootLine() override {
        FakeShooter::ShowShootLine();
        canShoot = true;
    }
    // Takes the permission back, so a line shown earlier does not leave a later release able to
    // fire once the targets are gone.
    void CleanTargets() override { canShoot = false; }
};

// Puts a real TouchPad and KeyboardAim in front of the real board and fakes only the shooter. Keys
// move the aim, the aim presses the pad, the pad's touches reach the board, and the board calls
// aimingShooter, where the shots are counted.
class KeyboardAimTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameObject& padObj = rt.CreateObject("TouchPad");
        pad = padObj.AddComponent<TouchPad>();
        padState = TouchPadState(pad);
        // The board is given the addresses of fixture members, not copies, so a change made to
        // either later is seen by the board.
        board->touchPad = &padState;
        board->bubblesShooter = &aimingShooter;
        GameObject& aimObj = rt.CreateObject("KeyboardAim");
        aimObj.SetPosition(kLauncher);
        aim = aimObj.AddComponent<KeyboardAim>();
    }
    void TearDown() override { rt.GetInput().SetPointer(false, {}); }

    // Holds the key for the given time, then steps one more frame with it up, so the release has
    // been seen when this returns.
    void Hold(Key key, float seconds) {
        rt.GetInput().SetKey(key, true);
        StepSeconds(seconds);
        rt.GetInput().SetKey(key, false);
        rt.Step(kFrame);
    }
    // Unlike Hold, this takes no step after letting go, so the release is seen only when the
    // caller steps next.
    void Tap(Key key) {
        rt.GetInput().SetKey(key, true);
        rt.Step(kFrame);
        rt.GetInput().SetKey(key, false);
    }

    static constexpr Vector3 kLauncher{0.0f, -3.75f, 0.0f};
    AimingShooter aimingShooter;
    TouchPadState padState;
    TouchPad* pad = nullptr;
    KeyboardAim* aim = nullptr;
};

TEST_F(KeyboardAimTest, TurningStaysInsideTheConeAndTheFingerFollowsTheAim) {
    struct Case {
        Key key;
        float seconds;
        float expectedAngle;  // the cone's edge is atan(1 / 0.7) = 55 degrees, less the margin
    };
    // Half a second gives 35 degrees, which is 70 a second. Three seconds would make 210, so those
    // cases stop at the edge, 55 less a margin of 1. Right is positive and left is negative.
    const Case cases[] = {
        {Key::Right, 0.5f, 35.0f}, {Key::D, 3.0f, 54.0f}, {Key::Left, 0.5f, -35.0f}, {Key::A, 3.0f, -54.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // Each case needs an aim that starts at zero. The frame after this lets the old one go,
        // and lift its finger, before the new one is created.
        aim->gameObject().GetRuntime().Destroy(&aim->gameObject());
        rt.Step(kFrame);
        GameObject& aimObj = rt.CreateObject("KeyboardAim");
        aimObj.SetPosition(kLauncher);
        aim = aimObj.AddComponent<KeyboardAim>();
        EXPECT_FLOAT_EQ(aim->AimAngle(), 0.0f);

        Hold(c.key, c.seconds);
        // Turning happens in whole frames: at 70 degrees a second a sixtieth of a second is about
        // 1.2 degrees, so 1.5 allows for one frame more or less.
        EXPECT_NEAR(aim->AimAngle(), c.expectedAngle, 1.5f);
        const Vector2 v = aim->AimDirection() * aim->aimDistance;
        EXPECT_TRUE(AimCone::Contains(v, aim->leftBound, aim->rightBound, 4.0f));
        // The pad holds the virtual finger at the aim point, in world units.
        ASSERT_TRUE(pad->IsTouched());
        const Vector3 touch = pad->GetWorldTouchPos();
        // The touch is stored in screen coordinates and converted back, so a small rounding
        // difference is allowed.
        EXPECT_NEAR(touch.x, aim->AimWorldPoint().x, 0.02f);
        EXPECT_NEAR(touch.y, aim->AimWorldPoint().y, 0.02f);
    }
    // Taking the keyboard away mid-aim lifts the finger without a shot.
    EXPECT_EQ(aimingShooter.shots, 0);
}

TEST_F(KeyboardAimTest, SpaceAfterAimingReleasesTheTouchAndTheBoardShoots) {
    StepUntilStarted();
    ASSERT_EQ(GameBoard::GState(), GameState::Shooting);
    Hold(Key::Left, 0.3f);
    EXPECT_TRUE(aim->Armed());
    EXPECT_TRUE(pad->IsTouched());
    // Turning only shows the line; the shot has to wait for Space.
    EXPECT_EQ(aimingShooter.shots, 0);

    int ups = 0;
    // Subscribed after the aiming, so it counts only releases from here on, and Space must cause
    // exactly one.
    pad->ScreenPointerUpEvent.Add([&](const TouchPadEventArgs&) { ++ups; });
    Tap(Key::Space);
    StepSeconds(0.2f);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(pad->IsTouched());
    EXPECT_EQ(aimingShooter.shots, 1);
    EXPECT_FALSE(aim->Armed());
}

TEST_F(KeyboardAimTest, SpaceAloneFiresStraightUpAfterOneAimedFrame) {
    StepUntilStarted();
    // Nothing has been aimed yet, so the aim has to put its finger down and show the line before
    // it lets go. Showing the line is what sets canShoot in AimingShooter.
    Tap(Key::Space);
    StepSeconds(0.2f);
    EXPECT_EQ(aimingShooter.shots, 1);
    EXPECT_GT(aimingShooter.shown, 0);
}

TEST_F(KeyboardAimTest, SpaceWhileTheBoardIsBusyFiresNothing) {
    StepUntilStarted();
    Hold(Key::Right, 0.2f);
    // The finger is already down when the board turns busy, so this covers an aim that is
    // interrupted and not one that never began.
    board->GoToDTMode();
    Tap(Key::Space);
    StepSeconds(0.2f);
    EXPECT_EQ(aimingShooter.shots, 0);
    // Touches were switched off, so the virtual finger left without a release.
    EXPECT_FALSE(aim->FingerDown());
    EXPECT_FALSE(pad->IsTouched());
}

TEST_F(KeyboardAimTest, MousePressTakesTheTouchOverWithoutAShot) {
    StepUntilStarted();
    Hold(Key::Right, 0.2f);
    // Makes sure there is a virtual finger to take over; otherwise the checks below would pass
    // without a handover.
    ASSERT_TRUE(aim->FingerDown());

    const Vector2 mouse{200.0f, 300.0f};
    rt.GetInput().SetPointer(true, mouse);
    StepSeconds(0.2f);
    EXPECT_FALSE(aim->Armed());
    EXPECT_FALSE(aim->FingerDown());
    EXPECT_TRUE(pad->IsTouched());
    EXPECT_EQ(pad->ScreenTouchPos(), mouse);
    // The pad is touched here, but by the mouse, so Space must not release it and fire.
    Tap(Key::Space);
    StepSeconds(0.2f);
    EXPECT_EQ(aimingShooter.shots, 0);

    // The mouse's own release is an ordinary shot.
    rt.GetInput().SetPointer(false, mouse);
    StepSeconds(0.2f);
    EXPECT_EQ(aimingShooter.shots, 1);
}

}  // namespace
}  // namespace qv
