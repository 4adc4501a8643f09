/*
 * Turns fixture contacts into one Enter and one Exit per collider pair by counting them, and
 * queues both with the Stays until Take empties the queue.
 */
#include "platform/physics/contact_recorder2d.h"

namespace qv {

void ContactRecorder2D::Begin(std::uint64_t idA, std::uint64_t idB, ContactEvent2D event) {
    Pair& pair = pairs_[KeyOf(idA, idB)];
    // Three edge segments touched in turn count 1, 2, 3, and only the first queues an Enter.
    if (pair.fixtures++ > 0) return;
    pair.fresh = true;
    event.phase = ContactPhase2D::Enter;
    pair.first = event;
    queue_.push_back(std::move(event));
}

void ContactRecorder2D::End(std::uint64_t idA, std::uint64_t idB, ContactEvent2D event) {
    auto it = pairs_.find(KeyOf(idA, idB));
    if (it == pairs_.end()) return;
    if (--it->second.fixtures > 0) return;
    pairs_.erase(it);
    event.phase = ContactPhase2D::Exit;
    queue_.push_back(std::move(event));
}

void ContactRecorder2D::AddStays() {
    for (auto& [key, pair] : pairs_) {
        // A pair that entered since the last call skips one Stay.
        if (pair.fresh) {
            pair.fresh = false;
            continue;
        }
        ContactEvent2D stay = pair.first;
        stay.phase = ContactPhase2D::Stay;
        queue_.push_back(std::move(stay));
    }
}

std::vector<ContactEvent2D> ContactRecorder2D::Take() {
    std::vector<ContactEvent2D> out;
    out.swap(queue_);
    return out;
}

}  // namespace qv
