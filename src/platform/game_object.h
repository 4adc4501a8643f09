#pragma once
// Scene objects: a name, an active flag, a place in the parent/child tree, a local transform
// (position, z rotation, scale) and the components attached to it. The runtime owns root objects,
// every object owns its children and components.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class Component;
class Runtime;

class GameObject final : public Object {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Active flag of this object alone, and whether it and all its parents are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Destruction has been requested (deferred) or done.
    bool IsDestroying() const { return destroying_; }

    // --- tree ---
    GameObject* Parent() const { return parent_; }
    // Keeps the world position when worldPositionStays is true (the object stays where it is seen).
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // First direct or indirect child with this name (inactive ones included), or nullptr.
    GameObject* FindChild(const std::string& name) const;
    GameObject* Root();
    bool IsChildOf(const GameObject* other) const;

    // --- transform ---
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        ++transformGeneration_;
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        ++transformGeneration_;
    }
    // Rotation about z in degrees (counter-clockwise), local and world.
    float LocalRotationZ() const { return localRotation_; }
    void SetLocalRotationZ(float degrees) {
        localRotation_ = degrees;
        ++transformGeneration_;
    }
    float RotationZ() const;
    void SetRotationZ(float degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 localDir) const;

    // --- components ---
    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Runtime& GetRuntime() const { return *runtime_; }

    // Grows whenever any object's transform, parent or activity changes, so caches of world
    // positions (the physics queries) know when to look again.
    static std::uint64_t TransformGeneration() { return transformGeneration_; }

    ~GameObject() override;

private:
    friend class Runtime;
    friend class Component;
    GameObject(Runtime& rt, std::string name) : runtime_(&rt), name_(std::move(name)) {}

    Component* AttachComponent(std::unique_ptr<Component> c);
    void PropagateActive(bool wasActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    static inline std::uint64_t transformGeneration_ = 0;

    Runtime* runtime_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool keepAlive_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    float localRotation_ = 0.0f;
};

}  // namespace qv

#include "platform/component.h"

namespace qv {

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!IsAlive() || (!includeInactive && !activeSelf_)) return;
    for (auto& c : components_) {
        if (!c->IsAlive()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

// Searches this object first, then its children depth first: the nearest component wins.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (auto* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace qv
