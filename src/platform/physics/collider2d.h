#pragma once
// Base of the 2D colliders. A collider follows its object's transform (world position, z rotation
// and lossy scale); with a Rigidbody2D on its object or a parent it moves with that body instead. Its
// settings are plain fields: the physics world picks up changes before the next step or query.
// A disabled collider, or one on an inactive object, is not in the world at all.

#include <any>
#include <memory>

#include "platform/component.h"
#include "platform/physics/collider_shape2d.h"
#include "platform/physics/layers2d.h"
#include "platform/physics/physics_material2d.h"

namespace qv {

class Physics2D;
class Rigidbody2D;
struct ColliderBinding;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Reports contacts but pushes nothing.
    bool isTrigger = false;
    // 0..31; kIgnoreRaycastLayer hides the collider from ray casts.
    int layer = kDefaultLayer;
    // Position of the shape in the object's frame (scaled with the object).
    Vector2 offset{};
    // Overrides the rigid body's material; the default material when both are empty.
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial;
    // Free for the game to tag a collider.
    std::any userData;

    // The enabled rigid body on the object or its nearest parent that has one, if any.
    Rigidbody2D* AttachedRigidbody() const;
    // Whether the world point lies inside the collider as it is now.
    bool OverlapPoint(Vector2 point) const;
    // The shape in the object's frame at the given lossy scale.
    ColliderShape2D ShapeAtScale(Vector3 lossyScale) const {
        ColliderShape2D shape;
        FillShape(lossyScale, shape);
        return shape;
    }
    // The same into a kept shape, whose memory is reused (the world checks every collider a step).
    virtual void FillShape(Vector3 lossyScale, ColliderShape2D& out) const = 0;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void Unbind();

    Physics2D* physics_ = nullptr;
    ColliderBinding* binding_ = nullptr;
};

}  // namespace qv
