/*
 * Each physics callback picks the delegate and the notification of its phase and hands both to one
 * shared function, which calls the delegate first and the notification second. Trigger contacts
 * pass their collider straight on; solid collisions pass the one named in the collision.
 */
#include "presentation/effects/contact_relays.h"

#include "platform/game_object.h"
#include "platform/physics/collider2d.h"

namespace qv {

namespace {
void Relay(const TriggerDel& del, const Event<GameObject*, GameObject*>& notification, Collider2D* other,
           GameObject& own) {
    // A collider that no longer exists is passed on as null, so handlers must check their first
    // argument before using it.
    GameObject* otherObject = Exists(other) ? &other->gameObject() : nullptr;
    if (del) del(otherObject, &own);
    // The delegate may have destroyed either side; the notification then has nobody to tell about.
    if (!own.IsAlive()) return;
    notification.Invoke(otherObject, &own);
}
}  // namespace

void UseToolTrigger2D::OnTriggerEnter2D(Collider2D* other) {
    Relay(enterDel, enterCallback, other, gameObject());
}
void UseToolTrigger2D::OnTriggerStay2D(Collider2D* other) {
    Relay(stayDel, stayCallback, other, gameObject());
}
void UseToolTrigger2D::OnTriggerExit2D(Collider2D* other) {
    Relay(exitDel, exitCallback, other, gameObject());
}

void UseTollColl2D::OnCollisionEnter2D(const Collision2D& collision) {
    Relay(enterDel, enterCallback, collision.other, gameObject());
}
void UseTollColl2D::OnCollisionStay2D(const Collision2D& collision) {
    Relay(stayDel, stayCallback, collision.other, gameObject());
}
void UseTollColl2D::OnCollisionExit2D(const Collision2D& collision) {
    Relay(exitDel, exitCallback, collision.other, gameObject());
}

}  // namespace qv
