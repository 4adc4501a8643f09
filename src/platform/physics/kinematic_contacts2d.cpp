// The engine only makes contacts where a dynamic body takes part. A trigger carried by a kinematic
// body (a shot moved along its path by hand) must still notice the static colliders it passes,
// so those overlaps are found here after each step and fed to the same recorder.

#include <box2d/box2d.h>

#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world2d.h"

namespace qv {

namespace {

ColliderBinding* BindingOf(b2Fixture* f) {
    return reinterpret_cast<ColliderBinding*>(f->GetUserData().pointer);
}

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

PairKey KeyOf(std::uint64_t a, std::uint64_t b) {
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

class OverlapFinder final : public b2QueryCallback {
public:
    OverlapFinder(ColliderBinding& self, b2Fixture& fixture, std::map<PairKey, ContactEvent2D>& found)
        : self_(self), fixture_(fixture), found_(found) {}

    bool ReportFixture(b2Fixture* other) override {
        ColliderBinding* o = BindingOf(other);
        if (!o || o == &self_ || other->GetBody() == fixture_.GetBody()) return true;
        if (other->GetBody()->GetType() == b2_dynamicBody) return true;  // the engine's own contact
        if (!fixture_.IsSensor() && !other->IsSensor()) return true;
        PairKey key = KeyOf(self_.id, o->id);
        if (found_.count(key)) return true;
        if (!b2TestOverlap(fixture_.GetShape(), 0, other->GetShape(), 0, fixture_.GetBody()->GetTransform(),
                           other->GetBody()->GetTransform()))
            return true;
        ContactEvent2D e;
        e.trigger = true;
        e.a = self_.collider;
        e.b = o->collider;
        found_.emplace(key, std::move(e));
        return true;
    }

private:
    ColliderBinding& self_;
    b2Fixture& fixture_;
    std::map<PairKey, ContactEvent2D>& found_;
};

}  // namespace

void PhysicsWorld2D::UpdateKinematicContacts() {
    std::map<PairKey, ContactEvent2D> now;
    for (auto& c : colliders_) {
        if (!c->carrier || c->carrier->type != RigidbodyType2D::Kinematic) continue;
        for (b2Fixture* f : c->fixtures) {
            OverlapFinder finder(*c, *f, now);
            world_->QueryAABB(&finder, f->GetAABB(0));
        }
    }
    for (auto it = kinematicPairs_.begin(); it != kinematicPairs_.end();) {
        if (now.count(it->first)) {
            ++it;
            continue;
        }
        contacts_.End(it->first.first, it->first.second, it->second);
        it = kinematicPairs_.erase(it);
    }
    for (auto& [key, event] : now) {
        if (kinematicPairs_.count(key)) continue;
        contacts_.Begin(key.first, key.second, event);
        kinematicPairs_.emplace(key, std::move(event));
    }
}

void PhysicsWorld2D::EndKinematicContactsOf(const ColliderBinding& c) {
    for (auto it = kinematicPairs_.begin(); it != kinematicPairs_.end();) {
        if (it->first.first != c.id && it->first.second != c.id) {
            ++it;
            continue;
        }
        contacts_.End(it->first.first, it->first.second, it->second);
        it = kinematicPairs_.erase(it);
    }
}

}  // namespace qv
