#pragma once
// A polyline of solid segments in the object's frame, for walls and ceilings. Segments collide
// from both sides. Fewer than two points (or only zero-length segments) make an empty collider.

#include <vector>

#include "platform/physics/collider2d.h"

namespace qv {

class EdgeCollider2D final : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

    void FillShape(Vector3 lossyScale, ColliderShape2D& out) const override;
};

}  // namespace qv
