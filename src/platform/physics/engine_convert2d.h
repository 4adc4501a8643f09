#pragma once
// Internal: conversions between our geometry and the engine's. Engine types are only declared.

#include <functional>

#include "platform/math.h"
#include "platform/physics/collider_shape2d.h"

struct b2Vec2;
class b2Shape;

namespace qv {

b2Vec2 ToB2(Vector2 v);
Vector2 ToVec(const b2Vec2& v);
// Calls emit once per engine shape the description needs (an edge polyline gives one per
// segment, since the engine's chains collide from one side only). Degenerate parts are skipped.
void ForEachEngineShape(const ColliderShape2D& shape, const std::function<void(const b2Shape&)>& emit);

}  // namespace qv
