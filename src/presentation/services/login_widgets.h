#pragma once
// The social login's places on screen. AddLoginButton puts a "Log in" / "Log out" button on the
// start screen; AddPlayerBadge puts the logged-in player's avatar and name in the map's right
// column (tapping it while logged out opens the login). Both follow FBholder's events and show
// what is already known when they appear. Positions are in the canvas's design pixels.

#include "platform/math.h"

namespace qv {

class Button;
class GameObject;
class UIImage;
class UIText;

struct LoginButtonContext {
    // The start screen's canvas object (or any element to hang the button on).
    GameObject* parent = nullptr;
    // Anchored at the parent's bottom centre, measured from there.
    Vector2 anchor{0.5f, 0.0f};
    Vector2 position{0.0f, 150.0f};
    Vector2 size{260.0f, 76.0f};
};

struct PlayerBadgeContext {
    // The map's canvas object (720x1280 design pixels).
    GameObject* parent = nullptr;
    // Centre of the round picture, from the parent's top-right corner (right column, top row): in
    // the strip beside the road, so it covers no level button.
    Vector2 fromTopRight{40.0f, 200.0f};
    float diameter = 64.0f;
    // The name under the picture, ending at its right edge.
    float nameWidth = 84.0f;
};

Button* AddLoginButton(const LoginButtonContext& context);
GameObject* AddPlayerBadge(const PlayerBadgeContext& context);

}  // namespace qv
