#pragma once
// An axis-aligned box in the object's frame (it turns with the object).

#include "platform/physics/collider2d.h"

namespace qv {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    void FillShape(Vector3 lossyScale, ColliderShape2D& out) const override;
};

}  // namespace qv
