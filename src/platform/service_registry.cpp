#include "platform/service_registry.h"

namespace qv {

std::size_t ServiceRegistry::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

ServiceRegistry::Entry& ServiceRegistry::At(std::size_t slot) {
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    return entries_[slot];
}

std::vector<ServiceRegistry::Waiter>& ServiceRegistry::WaitingAt(std::size_t slot) {
    if (slot >= waiting_.size()) waiting_.resize(slot + 1);
    return waiting_[slot];
}

void ServiceRegistry::RunWaiting(std::size_t slot, void* service) {
    if (slot >= waiting_.size()) return;
    // Taken out first: a call may wait for another service or for this one again.
    std::vector<Waiter> due = std::move(waiting_[slot]);
    waiting_[slot].clear();
    for (std::size_t i = 0; i < due.size(); ++i) {
        const Entry* e = Get(slot);
        if (!e || e->ptr != service || !e->Live() || !e->ready) {
            // The service went during an earlier call: the rest wait for its successor.
            std::vector<Waiter>& list = WaitingAt(slot);
            for (std::size_t j = i; j < due.size(); ++j) list.push_back(std::move(due[j]));
            return;
        }
        if (*due[i].ownerAlive) due[i].run(service);
    }
}

void ServiceRegistry::Clear() {
    waiting_.clear();
    // One at a time, so a service that looks others up while it goes still finds them.
    while (!entries_.empty()) {
        Entry last = std::move(entries_.back());
        entries_.pop_back();
    }
}

}  // namespace qv
