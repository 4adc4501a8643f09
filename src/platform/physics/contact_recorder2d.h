#pragma once
// Contacts noted while the simulation runs (or while fixtures are removed) and handed out after
// the step. A pair of colliders may touch through several fixtures (edge segments): it enters on
// the first and exits on the last.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class Collider2D;

enum class ContactPhase2D { Enter, Stay, Exit };

struct ContactEvent2D {
    ContactPhase2D phase = ContactPhase2D::Enter;
    bool trigger = false;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Vector2 point{};
    Vector2 normal{};            // from a towards b
    Vector2 relativeVelocity{};  // velocity of b relative to a
};

class ContactRecorder2D {
public:
    // Ids tell pairs apart without trusting pointers; the event carries the colliders.
    void Begin(std::uint64_t idA, std::uint64_t idB, ContactEvent2D event);
    void End(std::uint64_t idA, std::uint64_t idB, ContactEvent2D event);
    // Stay events for the pairs touching now that did not enter since the last hand-out.
    void AddStays();
    // The events in the order they happened; clears the queue.
    std::vector<ContactEvent2D> Take();
    std::size_t TouchingPairs() const { return pairs_.size(); }

private:
    struct Pair {
        int fixtures = 0;
        bool fresh = true;
        ContactEvent2D first;
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    static Key KeyOf(std::uint64_t a, std::uint64_t b) { return a < b ? Key{a, b} : Key{b, a}; }

    std::map<Key, Pair> pairs_;
    std::vector<ContactEvent2D> queue_;
};

}  // namespace qv
