#include "presentation/input/keyboard_aim.h"

#include <algorithm>
#include <cmath>

#include "levelplay/board/game_board.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/time_state.h"
#include "presentation/input/key_bindings.h"
#include "presentation/input/play_input.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "toolkit/touch/touch_manager.h"

namespace qv {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Degrees from straight up, positive to the right.
float AngleOf(Vector2 dir) {
    return std::atan2(dir.x, dir.y) / kDegToRad;
}

bool ShootingNow() {
    return GameBoard::GState() == GameState::Shooting;
}

}  // namespace

Vector2 KeyboardAim::AimDirection() const {
    return {std::sin(aimAngle_ * kDegToRad), std::cos(aimAngle_ * kDegToRad)};
}

Vector3 KeyboardAim::AimWorldPoint() const {
    return Origin() + Vector3(AimDirection() * aimDistance);
}

TouchPad* KeyboardAim::Pad() const {
    return touchPad ? touchPad.Get() : TouchPad::Instance();
}

BubblesShooter* KeyboardAim::Launcher() const {
    return shooter ? shooter.Get() : BubblesShooter::Instance();
}

Vector3 KeyboardAim::Origin() const {
    const BubblesShooter* launcher = Launcher();
    if (!launcher) return gameObject().Position();
    // The launcher aims from its bubble, which rests a rounding error off its slot: from the slot
    // an aim straight at a bubble's centre could fall on the other side of it than a pointer does.
    if (const ShootBubble* ball = launcher->shootBubble()) return ball->gameObject().Position();
    if (const GameObject* anchor = launcher->bubblePosition.Get()) return anchor->Position();
    return launcher->gameObject().Position();
}

void KeyboardAim::ClampToCone() {
    const BubblesShooter* launcher = Launcher();
    const float left = AngleOf(launcher ? launcher->leftBound : leftBound) + boundMarginDegrees;
    const float right = AngleOf(launcher ? launcher->rightBound : rightBound) - boundMarginDegrees;
    aimAngle_ = left <= right ? std::clamp(aimAngle_, left, right) : 0.5f * (left + right);
}

void KeyboardAim::Turn(float degrees) {
    aimAngle_ += degrees;
    ClampToCone();
    armed_ = true;
}

Vector2 KeyboardAim::AimScreenPoint() const {
    const Camera* cam = Camera::Main();
    if (!cam) return {};
    return cam->WorldToScreenPoint(AimWorldPoint()).XY();
}

void KeyboardAim::PressOrDrag(TouchPad& pad) {
    const Vector2 pos = AimScreenPoint();
    if (!fingerDown_) {
        // Someone else's touch is in progress; the keyboard waits for it to end.
        if (pad.IsTouched()) return;
        pad.OnPointerDown({kPointerId, pos});
        fingerDown_ = true;
        framesDown_ = 0;
    } else {
        ++framesDown_;
        if (pos != lastScreenPos_) pad.OnDrag({kPointerId, pos});
    }
    lastScreenPos_ = pos;
}

// The board fires whenever the touch ends over a selected cell; a cancelled aim must not.
void KeyboardAim::ForgetTarget() {
    // While the whole runtime shuts down the board's launcher may already be gone.
    if (!ShootingNow() || GetRuntime().TearingDown()) return;
    if (GameBoard* board = GameBoard::Instance(); board && board->bubblesShooter)
        board->bubblesShooter->CleanTargets();
}

void KeyboardAim::Lift(TouchPad& pad, bool fire) {
    if (fingerDown_) {
        if (fire) {
            pad.OnPointerUp({kPointerId, lastScreenPos_});
        } else {
            // Leaving without the screen release keeps a cancelled aim from reading as a tap.
            pad.OnPointerExit({kPointerId, lastScreenPos_});
            ForgetTarget();
        }
    }
    fingerDown_ = false;
    framesDown_ = 0;
}

void KeyboardAim::HandOverToMouse(TouchPad& pad, Vector2 mousePos) {
    Lift(pad, false);
    armed_ = fireRequested_ = false;
    // The pad ignored this press while the virtual finger was down; the mouse continues the touch.
    if (!TouchManager::UiTakesPointer(mousePos)) pad.OnPointerDown({0, mousePos});
}

void KeyboardAim::Update() {
    TouchPad* pad = Pad();
    if (!pad) return;
    const Input& in = GetRuntime().GetInput();
    // Level play switched touches off (a shot in flight, a window): the finger leaves quietly.
    if (fingerDown_ && !pad->IsActive()) {
        Lift(*pad, false);
        fireRequested_ = false;
    }
    // A window, message, advertisement or dialog in front takes the keys, and a pause holds the
    // game: no aim, no shot, and nothing remembered for when it goes.
    if (!PlayInputOpen(GetRuntime())) {
        Lift(*pad, false);
        armed_ = fireRequested_ = false;
        return;
    }
    if (in.GetMouseButtonDown(0)) {
        if (fingerDown_ || armed_) HandOverToMouse(*pad, in.MousePosition());
        return;
    }
    if (in.GetMouseButton(0)) return;

    const KeyBindings& keys = KeyBindings::Of(GetRuntime());
    const bool left = keys.Held(in, PlayAction::AimLeft);
    const bool right = keys.Held(in, PlayAction::AimRight);
    const float speed = keys.Held(in, PlayAction::FineAim) ? fineTurnSpeedDegrees : turnSpeedDegrees;
    if (left != right) Turn((right ? 1.0f : -1.0f) * speed * Time::deltaTime());
    if (keys.Pressed(in, PlayAction::Shoot) && ShootingNow()) {
        armed_ = true;
        fireRequested_ = true;
    }
    if (!armed_ || !pad->IsActive()) return;
    PressOrDrag(*pad);
    if (fireRequested_ && fingerDown_ && framesDown_ > 0 && ShootingNow()) {
        Lift(*pad, true);
        armed_ = fireRequested_ = false;
    }
}

void KeyboardAim::OnDestroy() {
    if (TouchPad* pad = Pad(); pad && fingerDown_) Lift(*pad, false);
}

}  // namespace qv
