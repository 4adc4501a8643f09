#pragma once
// Settings of the 2D physics world. Distances are world units (a bubble is about half a unit).

#include "platform/math.h"

namespace qv {

struct Physics2DSettings {
    Vector2 gravity{0.0f, -9.81f};
    // The simulation always advances in steps of this length, whatever the frame time, so a fall
    // looks the same at any frame rate and repeats exactly for a fixed frame time.
    float fixedTimeStep = 1.0f / 60.0f;
    // A long frame runs at most this many steps; the rest of the backlog is dropped so a stall
    // slows the fall down instead of freezing the game with catch-up work.
    int maxStepsPerFrame = 8;
    int velocityIterations = 8;
    int positionIterations = 3;
    // Impacts slower than this (units per second) do not bounce.
    float restitutionThreshold = 1.0f;
    // Queries report trigger colliders too.
    bool queriesHitTriggers = true;
    // A ray that starts inside a collider hits it at distance 0.
    bool queriesStartInColliders = true;
    // Length of a ray cast "without limit".
    float maxRayDistance = 1000.0f;
};

}  // namespace qv
