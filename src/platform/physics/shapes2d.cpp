#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/edge_collider2d.h"

namespace qv {

namespace {

Vector2 Scaled(Vector2 v, Vector3 s) {
    return {v.x * s.x, v.y * s.y};
}

}  // namespace

float CircleCollider2D::WorldRadius() const {
    return ShapeAtScale(gameObject().LossyScale()).radius;
}

ColliderShape2D CircleCollider2D::ShapeAtScale(Vector3 s) const {
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::Circle;
    shape.center = Scaled(offset, s);
    shape.radius = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
    return shape;
}

ColliderShape2D BoxCollider2D::ShapeAtScale(Vector3 s) const {
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::Box;
    shape.center = Scaled(offset, s);
    shape.halfExtents = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
    return shape;
}

ColliderShape2D EdgeCollider2D::ShapeAtScale(Vector3 s) const {
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::Edges;
    shape.points.reserve(points.size());
    for (Vector2 p : points) shape.points.push_back(Scaled(p + offset, s));
    return shape;
}

}  // namespace qv
