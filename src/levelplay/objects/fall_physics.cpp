#include "levelplay/objects/fall_physics.h"

#include <memory>

#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/layers2d.h"
#include "platform/physics/rigidbody2d.h"

namespace qv {

namespace {

// Falling bubbles bounce off the walls and each other without braking: with friction a bubble
// thrown at a wall slid down it for seconds, and the victory window waited for it.
constexpr float kFallFriction = 0.0f;
constexpr float kFallBounciness = 1.0f;
// Falls pull harder than the scene's gravity, so that a burst's bubbles pop up, scatter and are
// off the screen within about a second and a half.
constexpr float kFallGravityScale = 4.0f;

const std::shared_ptr<PhysicsMaterial2D>& BounceMaterial() {
    static const auto material =
        std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{kFallFriction, kFallBounciness});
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
    body->gravityScale = kFallGravityScale;
    body->sharedMaterial = BounceMaterial();
    body->AddImpulse(impulse);
}

}  // namespace qv
