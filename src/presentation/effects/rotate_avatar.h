#pragma once
// The player's picture pinned to the active level button of the map. With `flip` it hangs upside
// down (turning there smoothly) while the button is in the upper half, so it never leaves the
// screen; the picture inside its mask stays upright. With `rotate` it also sways gently.

#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class Canvas;
class IMapButtons;
class RectTransform;
class UIImage;

class RotateAvatar final : public Component {
public:
    // Degrees of the sway either way, and its angular speed (radians a second).
    static constexpr float kSwayDegrees = 5.0f;
    static constexpr float kSwaySpeed = 2.0f;
    // Share of the remaining turn made per second.
    static constexpr float kTurnRate = 2.0f;

    Ref<UIImage> playerImage;
    Ref<RectTransform> maskRect;
    bool rotate = false;
    bool flip = false;
    Ref<Canvas> mainCanvas;

    // --- state ---
    Ref<RectTransform> Group;
    std::optional<Vector3> activeButton;
    float groupAngleZ = 0.0f;
    bool topHalf = false;

    // The turn from `from` towards `to` the shorter way round, by the share t (0..1).
    static float LerpAngle(float from, float to, float t);

protected:
    void Awake() override;
    void Update() override;

private:
    IMapButtons* Map();

    Ref<Component> mapOwner_;
};

}  // namespace qv
