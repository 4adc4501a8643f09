/*
 * Ties a collider's enabled state to its presence in the physics world. OnEnable stores physics_
 * and registers; after the world calls Unbind, OnDisable and the destructor have nothing left to
 * remove.
 */
#include "platform/physics/collider2d.h"

#include "platform/game_object.h"
#include "platform/physics/physics_world2d.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"

namespace qv {

Collider2D::~Collider2D() {
    // Normally OnDisable has already left the world; this covers a collider freed without it.
    if (physics_ && binding_) physics_->World().Remove(*this);
}

void Collider2D::OnEnable() {
    physics_ = &GetRuntime().Physics();
    physics_->World().Add(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->World().Remove(*this);
}

void Collider2D::Unbind() {
    binding_ = nullptr;
    physics_ = nullptr;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    for (const GameObject* g = &gameObject(); g; g = g->Parent()) {
        for (Rigidbody2D* rb : g->GetComponents<Rigidbody2D>()) {
            // A disabled body is passed over and the search continues upwards.
            if (rb->IsActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!physics_ || !binding_) return false;
    physics_->SyncTransforms();
    // Reads binding_ again in case the sync unbound this collider.
    return binding_ && physics_->World().TestPoint(*binding_, point);
}

}  // namespace qv
