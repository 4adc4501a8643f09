#pragma once
// Aiming and firing from the keyboard, for players without a mouse or touch screen. The aim keys
// (Left/Right or A/D unless the player chose others, key_bindings.h) turn an aim direction inside
// the launcher's cone, slowly while the fine-aim key (Shift) is held, and the shoot key (Space)
// fires. It plays a virtual finger on the touch pad, so the board and the launcher see an ordinary
// touch: the finger is down at the aim point while the aim is in use, and the shot lifts it (the
// board fires on release). A real mouse press takes the touch over and ends keyboard aiming. While
// a window is up or the game is paused the keys do nothing.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {

class BubblesShooter;

class KeyboardAim final : public Component {
public:
    // The virtual finger's id: apart from the mouse (0) and real touches (1, 2, ...).
    static constexpr int kPointerId = -1;

    // --- settings ---
    float turnSpeedDegrees = 70.0f;
    // While the fine-aim key is held: a step of a frame moves the line by a fraction of a bubble.
    float fineTurnSpeedDegrees = 10.0f;
    // The aim point lies this far from the launcher ball along the aim direction.
    float aimDistance = 6.0f;
    // The aim stays this many degrees inside the cone, so the launcher accepts it.
    float boundMarginDegrees = 1.0f;
    // Unset ones fall back to the scene's instances.
    Ref<TouchPad> touchPad;
    Ref<BubblesShooter> shooter;
    // Used without a launcher: the cone and this object's position as the aim origin.
    Vector2 leftBound{-1.0f, 0.7f};
    Vector2 rightBound{1.0f, 0.7f};

    // --- state ---
    // Degrees from straight up, positive to the right.
    float AimAngle() const { return aimAngle_; }
    Vector2 AimDirection() const;
    Vector3 AimWorldPoint() const;
    // The aim is in use: the virtual finger stays down while the pad accepts touches.
    bool Armed() const { return armed_; }
    bool FingerDown() const { return fingerDown_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    TouchPad* Pad() const;
    BubblesShooter* Launcher() const;
    Vector3 Origin() const;
    void ClampToCone();
    void Turn(float degrees);
    void PressOrDrag(TouchPad& pad);
    void Lift(TouchPad& pad, bool fire);
    void ForgetTarget();
    void HandOverToMouse(TouchPad& pad, Vector2 mousePos);
    Vector2 AimScreenPoint() const;

    float aimAngle_ = 0.0f;
    bool armed_ = false;
    bool fingerDown_ = false;
    bool fireRequested_ = false;
    // Frames the finger has been down: the board must aim once before a release fires.
    int framesDown_ = 0;
    Vector2 lastScreenPos_;
};

}  // namespace qv
