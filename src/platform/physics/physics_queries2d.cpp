// Ray casts and overlap queries. The engine reports fixtures in no particular order and
// includes sensors and every layer, so filtering and ordering happen here.

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/engine_convert2d.h"
#include "platform/physics/physics_world2d.h"

namespace qv {

namespace {

// The pointer was stored by BuildFixtures; null means a fixture that no collider owns, and the
// collectors skip it.
ColliderBinding* BindingOf(b2Fixture* f) {
    return reinterpret_cast<ColliderBinding*>(f->GetUserData().pointer);
}

// The binding stays beside the hit so that Record can match fixtures of one collider and CastRay
// can order ties by id.
struct FoundHit {
    ColliderBinding* binding = nullptr;
    RaycastHit2D hit;
};

// Keeps the nearest hit per collider (an edge polyline can be struck on two segments), or only
// the nearest overall when firstOnly.
class RayCollector final : public b2RayCastCallback {
public:
    // hits is a kept list (emptied here), so a cast allocates nothing once it has grown.
    RayCollector(std::function<bool(const ColliderBinding&)> accept, float length, bool firstOnly,
                 std::vector<FoundHit>& hits)
        : accept_(std::move(accept)), length_(length), firstOnly_(firstOnly), hits_(hits) {
        hits_.clear();
    }

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        ColliderBinding* b = BindingOf(fixture);
        // -1 tells the engine to go on as if the fixture were not there, so a filtered collider
        // does not shorten the ray.
        if (!b || !accept_(*b)) return -1.0f;
        Record(b, ToVec(point), ToVec(normal), fraction);
        // Returning the fraction clips the ray there, so farther fixtures drop out; 1 leaves it at
        // full length to collect everything along it.
        return firstOnly_ ? fraction : 1.0f;
    }

    // Fractions are compared strictly, so an equal one does not replace the hit already kept.
    // CastRay relies on this: a hit at 0, recorded for a start inside a collider, survives
    // whatever the engine reports later.
    void Record(ColliderBinding* b, Vector2 point, Vector2 normal, float fraction) {
        if (firstOnly_ && !hits_.empty()) {
            if (fraction < hits_.front().hit.fraction) hits_.front() = Make(b, point, normal, fraction);
            return;
        }
        for (FoundHit& h : hits_) {
            if (h.binding != b) continue;
            if (fraction < h.hit.fraction) h = Make(b, point, normal, fraction);
            return;
        }
        hits_.push_back(Make(b, point, normal, fraction));
    }

    std::vector<FoundHit>& Hits() { return hits_; }

private:
    FoundHit Make(ColliderBinding* b, Vector2 point, Vector2 normal, float fraction) const {
        FoundHit f;
        f.binding = b;
        f.hit.collider = b->collider;
        f.hit.point = point;
        f.hit.normal = normal;
        f.hit.fraction = fraction;
        // Fraction 0.25 of a ray 8 units long gives a distance of 2.
        f.hit.distance = fraction * length_;
        return f;
    }

    std::function<bool(const ColliderBinding&)> accept_;
    float length_;
    bool firstOnly_;
    std::vector<FoundHit>& hits_;
};

// Kept lists of the queries: casts and point tests run many times a frame while aiming.
std::vector<FoundHit>& HitScratch() {
    // One list per thread, shared by the casts made on it: Raycast and RaycastFirst read it right
    // after CastRay, and the next cast overwrites it.
    static thread_local std::vector<FoundHit> hits;
    return hits;
}
std::vector<Collider2D*>& OverlapScratch() {
    static thread_local std::vector<Collider2D*> found;
    return found;
}

template <class Test>
class AreaCollector final : public b2QueryCallback {
public:
    AreaCollector(Test test, std::vector<Collider2D*>& found) : test_(std::move(test)), found_(found) {
        found_.clear();
    }

    bool ReportFixture(b2Fixture* fixture) override {
        ColliderBinding* b = BindingOf(fixture);
        // A collider already found is passed over before the costlier test, so several fixtures
        // give one entry. A fixture that fails leaves its collider open to a later one. Returning
        // true keeps the search going.
        if (!b || std::find(found_.begin(), found_.end(), b->collider) != found_.end()) return true;
        if (test_(*b, *fixture)) found_.push_back(b->collider);
        return true;
    }
    std::vector<Collider2D*>& Found() { return found_; }

private:
    Test test_;
    std::vector<Collider2D*>& found_;
};

bool FiniteVec(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// The layer is read live from the collider, while the trigger flag comes from the caller. A layer
// outside 0..31 has no bit and so matches no mask.
bool PhysicsWorld2D::Accepts(const Collider2D& collider, bool trigger, LayerMask mask) const {
    if (!(LayerBit(collider.layer) & mask)) return false;
    return !trigger || settings_.queriesHitTriggers;
}

// Fills HitScratch, nearest first, and returns the count. Starts inside a collider are recorded
// before the engine cast, since the engine reports no hit for a ray that begins within a circle or
// polygon.
std::size_t PhysicsWorld2D::CastRay(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                                    bool firstOnly) const {
    std::vector<FoundHit>& found = HitScratch();
    // Emptied before the early return below, because Raycast walks the list whatever the count
    // was.
    found.clear();
    // Narrows the caller's mask too, so asking for layer 2 explicitly still finds nothing there.
    mask &= kDefaultRaycastLayers;
    Vector2 dir = direction.Normalized();
    if (!FiniteVec(origin) || !FiniteVec(dir) || dir == Vector2{}) return 0;
    // Negative, NaN and overlong distances all become the maximum; zero stays zero and tests just
    // the start point.
    if (!(distance >= 0.0f) || distance > settings_.maxRayDistance) distance = settings_.maxRayDistance;

    auto accept = [&](const ColliderBinding& b) { return Accepts(*b.collider, b.trigger, mask); };
    RayCollector collector(accept, distance, firstOnly, found);
    if (settings_.queriesStartInColliders) {
        // A ray starting inside a collider strikes it at once; its hit faces back along the ray.
        std::vector<Collider2D*>& inside = OverlapScratch();
        OverlapPointInto(origin, mask, inside);
        // These come front to back, so with firstOnly the front-most collider is the one kept at
        // fraction 0.
        for (Collider2D* c : inside) collector.Record(c->binding_, origin, -dir, 0.0f);
    }
    // The engine asserts that a ray has some length, so a zero distance ends with the inside test.
    if (distance > 0.0f) world_->RayCast(&collector, ToB2(origin), ToB2(origin + dir * distance));

    // Ids rise in the order colliders were added, which settles equal fractions without relying on
    // the order of the engine's reports.
    std::sort(found.begin(), found.end(), [](const FoundHit& a, const FoundHit& b) {
        if (a.hit.fraction != b.hit.fraction) return a.hit.fraction < b.hit.fraction;
        return a.binding->id < b.binding->id;
    });
    return found.size();
}

std::vector<RaycastHit2D> PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                  LayerMask mask, bool firstOnly) const {
    const std::size_t n = CastRay(origin, direction, distance, mask, firstOnly);
    std::vector<RaycastHit2D> out;
    out.reserve(n);
    // Moving the hits out leaves spent entries in the scratch; the next cast clears them before
    // use.
    for (FoundHit& f : HitScratch()) out.push_back(std::move(f.hit));
    return out;
}

RaycastHit2D PhysicsWorld2D::RaycastFirst(Vector2 origin, Vector2 direction, float distance,
                                          LayerMask mask) const {
    if (CastRay(origin, direction, distance, mask, true) == 0) return {};
    return std::move(HitScratch().front().hit);
}

void PhysicsWorld2D::OverlapPointInto(Vector2 point, LayerMask mask, std::vector<Collider2D*>& out) const {
    out.clear();
    if (!FiniteVec(point)) return;
    b2Vec2 p = ToB2(point);
    // The engine's query compares loose bounding boxes, so TestPoint has the last word. Edge
    // shapes contain no point in the engine, which keeps edge colliders out of point queries.
    auto test = [&](const ColliderBinding& b, const b2Fixture& f) {
        return Accepts(*b.collider, b.trigger, mask) && f.TestPoint(p);
    };
    AreaCollector<decltype(test)> collector(test, out);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&collector, box);
    SortFrontToBack(out);
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPoint(Vector2 point, LayerMask mask) const {
    std::vector<Collider2D*> out;
    OverlapPointInto(point, mask, out);
    return out;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) const {
    if (!FiniteVec(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return {};
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    // A zero radius is allowed and raised to the engine's epsilon, so there is still a circle to
    // test.
    circle.m_radius = std::max(radius, b2_epsilon);
    b2Transform identity;
    // The circle already holds world coordinates, so its own transform is the identity.
    identity.SetIdentity();
    auto test = [&](const ColliderBinding& b, const b2Fixture& f) {
        if (!Accepts(*b.collider, b.trigger, mask)) return false;
        return b2TestOverlap(&circle, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform());
    };
    std::vector<Collider2D*> found;
    AreaCollector<decltype(test)> collector(test, found);
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = circle.m_p + b2Vec2(circle.m_radius, circle.m_radius);
    world_->QueryAABB(&collector, box);
    SortFrontToBack(found);
    return found;
}

// Front-most means nearest the camera, which looks along +z: smallest z first. Equal depths keep
// the order the colliders entered the world, so results never depend on the engine's tree.
void PhysicsWorld2D::SortFrontToBack(std::vector<Collider2D*>& colliders) const {
    if (colliders.size() < 2) return;
    static thread_local std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.clear();
    // Depths are read once here rather than again at every comparison of the sort.
    for (Collider2D* c : colliders) keyed.emplace_back(c->gameObject().Position().z, c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->binding_->id < b.second->binding_->id;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

}  // namespace qv
