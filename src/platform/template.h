#pragma once
// A template creates a configured object tree: a scene makes as many copies of it as it needs.

#include <functional>
#include <string>

namespace qv {

class GameObject;

struct Template {
    std::string name;
    std::function<GameObject&(GameObject* parent)> create;

    explicit operator bool() const { return static_cast<bool>(create); }
    // The new object, or nullptr when the template is empty (the caller skips its step).
    GameObject* Instantiate(GameObject* parent = nullptr) const { return create ? &create(parent) : nullptr; }
};

}  // namespace qv
