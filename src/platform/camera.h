#pragma once
// Orthographic 2D camera: conversions between screen pixels (origin bottom-left), viewport (0..1)
// and world units. The camera's object position is the centre of the view.

#include "platform/component.h"
#include "platform/math.h"

namespace qv {

class Runtime;

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the view height in world units
    Color backgroundColor = Color::Black();

    // The camera the game treats as the main one: the first enabled one created in the current
    // runtime (see Runtime::Current), or in rt.
    static Camera* Main();
    static Camera* MainOf(Runtime& rt);

    float Aspect() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qv
