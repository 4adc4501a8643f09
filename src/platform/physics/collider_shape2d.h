#pragma once
// A collider's geometry in its object's frame, already scaled to world size. Colliders describe
// themselves with it; the physics world turns it into engine shapes and rebuilds them when it
// changes.

#include <vector>

#include "platform/math.h"

namespace qv {

struct ColliderShape2D {
    enum class Kind { Circle, Box, Edges };

    Kind kind = Kind::Circle;
    Vector2 center{};
    float radius = 0.0f;            // circle
    Vector2 halfExtents{};          // box
    float angle = 0.0f;             // box, degrees
    std::vector<Vector2> points{};  // edges: a polyline

    bool operator==(const ColliderShape2D&) const = default;
};

}  // namespace qv
