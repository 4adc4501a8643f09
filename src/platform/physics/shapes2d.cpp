/*
 * Turns collider fields into a shape in the object's own axes, with scale applied and rotation
 * left out. Each FillShape resets the caller's shape first, so nothing from a previous kind
 * survives in it.
 */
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

// Every field back to its default, the point list emptied but keeping its memory.
void Reset(ColliderShape2D& shape, ColliderShape2D::Kind kind) {
    shape.kind = kind;
    shape.center = {};
    shape.radius = 0.0f;
    shape.halfExtents = {};
    shape.angle = 0.0f;
    shape.points.clear();
}

}  // namespace

float CircleCollider2D::WorldRadius() const {
    return ShapeAtScale(gameObject().LossyScale()).radius;
}

void CircleCollider2D::FillShape(Vector3 s, ColliderShape2D& shape) const {
    Reset(shape, ColliderShape2D::Kind::Circle);
    shape.center = Scaled(offset, s);
    // The larger axis wins so that the circle stays round: radius 0.5 at scale (-3, 2) gives 1.5.
    shape.radius = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

void BoxCollider2D::FillShape(Vector3 s, ColliderShape2D& shape) const {
    Reset(shape, ColliderShape2D::Kind::Box);
    shape.center = Scaled(offset, s);
    shape.halfExtents = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
}

void EdgeCollider2D::FillShape(Vector3 s, ColliderShape2D& shape) const {
    Reset(shape, ColliderShape2D::Kind::Edges);
    // The offset goes into each point before scaling, so center stays zero.
    for (Vector2 p : points) shape.points.push_back(Scaled(p + offset, s));
}

}  // namespace qv
