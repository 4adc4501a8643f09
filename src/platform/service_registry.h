#pragma once
// The services of one runtime, found by type: the board, the launcher, the profile, the sound
// manager, the level's shared state... Every runtime has its own registry, so two runtimes (a
// simulation beside a game, tests side by side) never share a service. A scene object or
// component registered here reads as none once it is destroyed; anything else is owned by the
// registry. The registry is emptied when its runtime goes.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/object_ref.h"

namespace qv {

class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // Makes service the T of this runtime, replacing any other; nullptr clears it.
    template <class T>
    void Set(T* service);
    // The same for a service the registry keeps alive until it is replaced or the runtime goes.
    template <class T>
    void SetOwned(std::shared_ptr<T> service);
    // The T registered and still alive, or nullptr.
    template <class T>
    T* Find() const;
    template <class T>
    std::shared_ptr<T> FindOwned() const;
    // The T this registry owns, made with its defaults on first use: state a runtime keeps one of.
    template <class T>
    T& Get();
    // Registers service unless another live T is registered; true when service is now the one.
    template <class T>
    bool Claim(T* service);
    // Clears T only while service is the one registered, so a replaced service leaving does not
    // unregister its successor.
    template <class T>
    void Release(const T* service);
    void Clear();

    // Start-up order without polling: a service that must start before others use it (a profile
    // that reads the save, a manager that loads its settings) says when it may be used with
    // MarkReady; a T registered anew is not ready until it says so.
    template <class T>
    void MarkReady(const T* service);
    // The T registered, alive and ready, or nullptr.
    template <class T>
    T* FindReady() const;
    // Runs then with the ready T: at once when there is one, else when one becomes ready, unless
    // owner is gone by then. So what is made beside a service works in either order of creation.
    template <class T>
    void WhenReady(const Object& owner, std::function<void(T&)> then);

private:
    struct Entry {
        void* ptr = nullptr;
        std::shared_ptr<bool> alive;  // the object's own flag, for scene objects and components
        std::shared_ptr<void> owned;
        bool ready = false;
        bool Live() const { return ptr && (!alive || *alive); }
    };

    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    Entry& At(std::size_t slot);
    const Entry* Get(std::size_t slot) const { return slot < entries_.size() ? &entries_[slot] : nullptr; }

    struct Waiter {
        std::shared_ptr<bool> ownerAlive;
        std::function<void(void*)> run;
    };
    std::vector<Waiter>& WaitingAt(std::size_t slot);
    void RunWaiting(std::size_t slot, void* service);

    std::vector<Entry> entries_;
    std::vector<std::vector<Waiter>> waiting_;
};

template <class T>
void ServiceRegistry::Set(T* service) {
    Entry e;
    e.ptr = const_cast<std::remove_const_t<T>*>(service);
    if constexpr (std::is_base_of_v<Object, T>) {
        if (service) e.alive = static_cast<const Object*>(service)->AliveToken();
    }
    // Moved out first: the old owned service may look up services while it goes.
    Entry old = std::move(At(SlotOf<T>()));
    At(SlotOf<T>()) = std::move(e);
}

template <class T>
void ServiceRegistry::SetOwned(std::shared_ptr<T> service) {
    Entry e;
    e.ptr = service.get();
    e.owned = std::move(service);
    Entry old = std::move(At(SlotOf<T>()));
    At(SlotOf<T>()) = std::move(e);
}

template <class T>
T* ServiceRegistry::Find() const {
    const Entry* e = Get(SlotOf<T>());
    return e && e->Live() ? static_cast<T*>(e->ptr) : nullptr;
}

template <class T>
std::shared_ptr<T> ServiceRegistry::FindOwned() const {
    const Entry* e = Get(SlotOf<T>());
    return e && e->Live() ? std::static_pointer_cast<T>(e->owned) : nullptr;
}

template <class T>
T& ServiceRegistry::Get() {
    if (T* found = Find<T>()) return *found;
    auto made = std::make_shared<T>();
    T& ref = *made;
    SetOwned(std::move(made));
    return ref;
}

template <class T>
bool ServiceRegistry::Claim(T* service) {
    T* current = Find<T>();
    if (current && current != service) return false;
    if (!current) Set<T>(service);
    return true;
}

template <class T>
void ServiceRegistry::Release(const T* service) {
    const Entry* e = Get(SlotOf<T>());
    if (e && e->ptr == service) Set<T>(nullptr);
}

template <class T>
void ServiceRegistry::MarkReady(const T* service) {
    Entry& e = At(SlotOf<T>());
    if (!service || e.ptr != service || !e.Live() || e.ready) return;
    e.ready = true;
    RunWaiting(SlotOf<T>(), e.ptr);
}

template <class T>
T* ServiceRegistry::FindReady() const {
    const Entry* e = Get(SlotOf<T>());
    return e && e->Live() && e->ready ? static_cast<T*>(e->ptr) : nullptr;
}

template <class T>
void ServiceRegistry::WhenReady(const Object& owner, std::function<void(T&)> then) {
    if (!then) return;
    if (T* ready = FindReady<T>()) {
        then(*ready);
        return;
    }
    std::vector<Waiter>& list = WaitingAt(SlotOf<T>());
    std::erase_if(list, [](const Waiter& w) { return !*w.ownerAlive; });
    list.push_back({owner.AliveToken(), [then = std::move(then)](void* s) { then(*static_cast<T*>(s)); }});
}

}  // namespace qv
