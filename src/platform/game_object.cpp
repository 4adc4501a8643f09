/*
 * Works out what a scene object inherits from its parents and keeps activity and placement
 * consistent when the tree changes. World position, rotation and scale are not stored: queries
 * walk the parent chain, and the setters turn a world value into a local one. SetActive and
 * SetParent both note the effective activity, make their change, then pass the old value to
 * PropagateActive, which notifies components and descends into the children.
 */
#include "platform/game_object.h"

#include <cmath>

#include "platform/runtime.h"

namespace qv {

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (!g->activeSelf_) return false;
    }
    // Of the parents only the flag counts; being alive is tested for this object alone.
    return IsAlive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes, or PropagateActive would see no difference. Under an
    // inactive parent it is false before and after, so no callbacks are sent.
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    ++transformGeneration_;
    PropagateActive(was);
}

// Sends OnEnable/OnDisable (and a first Awake) to every component whose effective activity changed.
void GameObject::PropagateActive(bool wasActive) {
    bool now = ActiveInHierarchy();
    if (wasActive == now) return;
    // Indexed, with the size read again each round, because a callback may attach components and
    // reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        if (now) {
            runtime_->RunAwakeAndEnable(c);
        } else if (c->enabledCalled_) {
            CurrentRuntimeScope current(*runtime_);
            // Cleared before the callback, so a nested deactivation from inside OnDisable does not
            // send it twice.
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        // A child whose own flag is off was inactive before and stays so; one whose flag is on
        // shared this object's old activity, so wasActive holds for it too.
        if (ch->IsAlive() && ch->activeSelf_) ch->PropagateActive(wasActive);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Moving an object under itself or one of its descendants would make a loop that the parent
    // walks never leave.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // World values are taken while the old parent still applies.
    Vector3 worldPos = Position();
    float worldRot = RotationZ();
    Vector3 worldScale = LossyScale();
    bool was = ActiveInHierarchy();

    std::vector<std::unique_ptr<GameObject>>& from = parent_ ? parent_->children_ : runtime_->roots_;
    // Holds ownership between the two lists; erasing the entry without moving it out first would
    // destroy this object.
    std::unique_ptr<GameObject> self;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    if (!self) return;
    parent_ = parent;
    ++transformGeneration_;
    (parent ? parent->children_ : runtime_->roots_).push_back(std::move(self));

    if (worldPositionStays) {
        // parent_ is already the new parent here, so the setters convert into its space.
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3{1, 1, 1};
        // World scale 2 under a parent of scale 4 becomes 0.5; a parent scale near zero leaves the
        // value undivided.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    PropagateActive(was);
}

// Depth first: a match deep under the first child is found before the second child itself. A child
// that is not alive is skipped with its whole subtree.
GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& c : children_) {
        if (!c->IsAlive()) continue;
        if (c->name_ == name) return c.get();
        if (auto* deeper = c->FindChild(name)) return deeper;
    }
    return nullptr;
}

GameObject* GameObject::Root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

// Starts at the parent, so an object is not its own child, and a null argument gives false.
bool GameObject::IsChildOf(const GameObject* other) const {
    for (const GameObject* g = parent_; g; g = g->parent_) {
        if (g == other) return true;
    }
    return false;
}

float GameObject::RotationZ() const {
    return parent_ ? parent_->RotationZ() + localRotation_ : localRotation_;
}

void GameObject::SetRotationZ(float degrees) {
    SetLocalRotationZ(parent_ ? degrees - parent_->RotationZ() : degrees);
}

Vector3 GameObject::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

// Scales, rotates, then moves, and repeats this in each parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vector3 GameObject::TransformPoint(Vector3 local) const {
    Vector3 scaled = Vector3::Scale(local, localScale_);
    float r = localRotation_ * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    Vector3 p{scaled.x * c - scaled.y * s + localPosition_.x, scaled.x * s + scaled.y * c + localPosition_.y,
              scaled.z + localPosition_.z};
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost parent first: (5, 2) goes back through (0, 2) and
// (2, 0) to (1, 0). An axis scaled to about zero cannot be undone and is left undivided.
Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p -= localPosition_;
    float r = -localRotation_ * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    Vector3 q{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    return {div(q.x, localScale_.x), div(q.y, localScale_.y), div(q.z, localScale_.z)};
}

// Applies rotation only, so the direction keeps its length whatever the scale.
Vector3 GameObject::TransformDirection(Vector3 localDir) const {
    float r = RotationZ() * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {localDir.x * c - localDir.y * s, localDir.x * s + localDir.y * c, localDir.z};
}

Vector3 GameObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

// The owner is set and the component registered before its callbacks can run. On an inactive
// object they wait until PropagateActive finds it active.
Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    runtime_->RegisterComponent(raw);
    if (ActiveInHierarchy()) runtime_->RunAwakeAndEnable(raw);
    return raw;
}

}  // namespace qv
