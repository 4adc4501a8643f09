#pragma once
// A circle collider; its world radius is radius × the larger of the object's lossy x/y scale.

#include "platform/physics/collider2d.h"

namespace qv {

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    float Radius() const { return radius; }
    float WorldRadius() const;
    void FillShape(Vector3 lossyScale, ColliderShape2D& out) const override;
};

}  // namespace qv
