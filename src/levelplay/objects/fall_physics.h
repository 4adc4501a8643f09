#pragma once
// The physical side of a falling bubble: a dynamic body with one bouncy material shared by every
// bubble, and the layer that aiming rays ignore.

#include "platform/math.h"

namespace qv {

class GameObject;

class FallPhysics {
public:
    // Puts every collider of the object on the layer ray casts skip.
    static void MoveToIgnoreRaycast(GameObject& object);
    // Gives the object a dynamic body (mass 1, rotation frozen, solid collider, a stronger pull than
    // the scene's gravity) and an impulse.
    static void Drop(GameObject& object, Vector2 impulse);
};

}  // namespace qv
