#pragma once
// Multicast notifications. Handlers are called in subscription order, and may add or remove
// handlers (or destroy objects, the event's owner included) while a call runs: a handler removed
// during a call is not called afterwards, one added during a call is first called next time.
// A call allocates nothing: removals during it only mark the handler, and the list is tidied when
// the outermost call ends.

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

    Event() = default;
    // A copy has the same handlers, called and removed on its own.
    Event(const Event& o) { CopyFrom(o); }
    Event& operator=(const Event& o) {
        if (this != &o) {
            Clear();
            CopyFrom(o);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { Clear(); }

    // Returns the token that removes this handler again; an empty handler is ignored (token 0).
    EventToken Add(Handler handler) {
        if (!handler) return 0;
        State& s = Own();
        auto entry = std::make_unique<Entry>();
        entry->token = ++s.lastToken;
        entry->fn = std::move(handler);
        s.entries.push_back(std::move(entry));
        ++s.live;
        return s.lastToken;
    }

    // Removes the handler of the token; an unknown token changes nothing.
    void Remove(EventToken token) {
        if (!state_ || token == 0) return;
        State& s = *state_;
        for (std::size_t i = 0; i < s.entries.size(); ++i) {
            Entry& e = *s.entries[i];
            if (e.token != token || e.removed) continue;
            e.removed = true;
            --s.live;
            if (s.calling == 0) s.entries.erase(s.entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    void Clear() {
        if (!state_) return;
        State& s = *state_;
        for (auto& e : s.entries) e->removed = true;
        s.live = 0;
        if (s.calling == 0) s.entries.clear();
    }

    bool Empty() const { return !state_ || state_->live == 0; }
    std::size_t Count() const { return state_ ? state_->live : 0; }

    void Invoke(Args... args) const {
        if (Empty()) return;
        // Held for the call: a handler may destroy this event, never the list being walked.
        const std::shared_ptr<State> s = state_;
        const std::size_t n = s->entries.size();
        ++s->calling;
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = *s->entries[i];
            if (!e.removed) e.fn(args...);
        }
        if (--s->calling == 0 && s->live != s->entries.size()) {
            std::erase_if(s->entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        EventToken token = 0;
        Handler fn;
        bool removed = false;
    };
    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        std::size_t live = 0;
        int calling = 0;
        EventToken lastToken = 0;
    };
    State& Own() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }
    void CopyFrom(const Event& o) {
        if (!o.state_) return;
        for (const auto& e : o.state_->entries) {
            if (!e->removed) Add(e->fn);
        }
    }

    std::shared_ptr<State> state_;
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
