#pragma once
// Lifetime tokens and weak references. Every scene object and component owns a shared "alive"
// flag; a Ref keeps a copy of the flag, so it can tell after destruction that its target is gone
// and never follows a dangling pointer.

#include <memory>
#include <type_traits>

namespace qv {

class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    bool IsAlive() const { return *alive_; }
    const std::shared_ptr<bool>& AliveToken() const { return alive_; }

protected:
    // Marks the object as gone; its memory is released later at a safe point.
    void MarkDead() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null reference reads naturally as nullptr
    Ref(T* target) {        // NOLINT: taking a plain pointer is the common case
        if (target) {
            ptr_ = target;
            alive_ = static_cast<const Object*>(target)->AliveToken();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    // The target, or nullptr once it has been destroyed.
    T* Get() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

// True when the pointer is set and its object has not been destroyed.
inline bool Exists(const Object* o) {
    return o && o->IsAlive();
}

}  // namespace qv
