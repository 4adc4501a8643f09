#pragma once
// An axis-aligned box in the object's frame (it turns with the object).

#include "platform/physics/collider2d.h"

namespace qv {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    ColliderShape2D ShapeAtScale(Vector3 lossyScale) const override;
};

}  // namespace qv
