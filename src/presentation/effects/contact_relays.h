#pragma once
// Relays of physics contacts to scene wiring: the contacts of the own object's colliders go to a
// delegate and then to a notification, each only when set. UseToolTrigger2D relays trigger
// contacts, UseTollColl2D solid collisions.

#include <functional>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/physics/contact_listener2d.h"

namespace qv {

class Collider2D;
class GameObject;

// The other object, then the own one.
using TriggerDel = std::function<void(GameObject* other, GameObject* own)>;

// The trigger calls a contact relay answers; the physics delivers them through ContactListener2D.
class ITrigger2D {
public:
    virtual ~ITrigger2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) = 0;
    virtual void OnTriggerStay2D(Collider2D* other) = 0;
    virtual void OnTriggerExit2D(Collider2D* other) = 0;
};

// Marks the components that take part in contact relaying; it carries nothing.
struct TriggerBase2D {};

// Delegates and notifications of one relay.
struct ContactRelay {
    TriggerDel enterDel;
    TriggerDel stayDel;
    TriggerDel exitDel;
    Event<GameObject*, GameObject*> enterCallback;
    Event<GameObject*, GameObject*> stayCallback;
    Event<GameObject*, GameObject*> exitCallback;
};

class UseToolTrigger2D final : public Component,
                               public ContactListener2D,
                               public ITrigger2D,
                               public TriggerBase2D,
                               public ContactRelay {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};

class UseTollColl2D final : public Component,
                            public ContactListener2D,
                            public TriggerBase2D,
                            public ContactRelay {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
};

}  // namespace qv
