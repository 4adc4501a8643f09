#include "levelplay/objects/fall_physics.h"

#include <memory>

#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/layers2d.h"
#include "platform/physics/rigidbody2d.h"

namespace qv {

namespace {

const std::shared_ptr<PhysicsMaterial2D>& BounceMaterial() {
    static const auto material = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, 1.0f});
    return material;
}

}  // namespace

void FallPhysics::MoveToIgnoreRaycast(GameObject& object) {
    for (Collider2D* c : object.GetComponentsInChildren<Collider2D>(true)) c->layer = kIgnoreRaycastLayer;
}

void FallPhysics::Drop(GameObject& object, Vector2 impulse) {
    if (auto* circle = object.GetComponent<CircleCollider2D>()) {
        circle->isTrigger = false;
        circle->SetEnabled(true);
    }
    Rigidbody2D* body = object.GetComponent<Rigidbody2D>();
    if (!body) body = object.AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Dynamic;
    body->mass = 1.0f;
    body->freezeRotation = true;
    body->sharedMaterial = BounceMaterial();
    body->AddImpulse(impulse);
}

}  // namespace qv
