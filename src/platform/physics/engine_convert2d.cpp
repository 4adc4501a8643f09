/*
 * Maps vectors to and from the engine and builds engine shapes from a collider's geometry on the
 * stack, so emit must use or copy each one before it returns.
 */
#include "platform/physics/engine_convert2d.h"

#include <box2d/box2d.h>

namespace qv {

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

Vector2 ToVec(const b2Vec2& v) {
    return {v.x, v.y};
}

void ForEachEngineShape(const ColliderShape2D& shape, const std::function<void(const b2Shape&)>& emit) {
    switch (shape.kind) {
        case ColliderShape2D::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = ToB2(shape.center);
            // Written as a negated test so that a NaN radius is refused along with zero and
            // negative ones.
            if (!(shape.radius > 0.0f) || !circle.m_p.IsValid()) return;
            circle.m_radius = shape.radius;
            emit(circle);
            return;
        }
        case ColliderShape2D::Kind::Box: {
            if (!(shape.halfExtents.x > b2_linearSlop && shape.halfExtents.y > b2_linearSlop)) return;
            b2PolygonShape box;
            box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, ToB2(shape.center),
                         shape.angle * Mathf::Deg2Rad);
            emit(box);
            return;
        }
        case ColliderShape2D::Kind::Edges: {
            for (std::size_t i = 1; i < shape.points.size(); ++i) {
                b2Vec2 a = ToB2(shape.points[i - 1]);
                b2Vec2 b = ToB2(shape.points[i]);
                // Neighbours closer than the engine's slop give no segment, but the next one
                // starts from the later point: x at 0, 0.001 and 1 leaves one segment, from 0.001
                // to 1.
                if (!a.IsValid() || !b.IsValid() || b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop)
                    continue;
                b2EdgeShape edge;
                edge.SetTwoSided(a, b);
                emit(edge);
            }
            return;
        }
    }
}

}  // namespace qv
