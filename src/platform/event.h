#pragma once
// Multicast notifications. Handlers are called in subscription order; the list is copied before a
// call so handlers may add or remove handlers (or destroy objects) while it runs. A handler removed
// during a call is not called afterwards; one added during a call is first called next time.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qv {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the token that removes this handler again; an empty handler is ignored (token 0).
    EventToken Add(Handler handler) {
        if (!handler) return 0;
        auto entry = std::make_shared<Entry>();
        entry->token = ++lastToken_;
        entry->fn = std::move(handler);
        entries_.push_back(std::move(entry));
        return lastToken_;
    }

    // Removes the handler of the token; an unknown token changes nothing.
    void Remove(EventToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!e->removed) e->fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        EventToken token = 0;
        Handler fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    EventToken lastToken_ = 0;
};

// Keeps one subscription and removes it when it goes out of scope, so a component that holds it
// is unsubscribed when destroyed.
class Subscription {
public:
    Subscription() = default;
    template <class... Args>
    Subscription(Event<Args...>& ev, typename Event<Args...>::Handler h)
        : remove_([&ev, t = ev.Add(std::move(h))] { ev.Remove(t); }) {}
    Subscription(Subscription&& o) noexcept : remove_(std::exchange(o.remove_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            remove_ = std::exchange(o.remove_, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() {
        if (remove_) remove_();
        remove_ = nullptr;
    }

private:
    std::function<void()> remove_;
};

}  // namespace qv
