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

void ServiceRegistry::Clear() {
    // One at a time, so a service that looks others up while it goes still finds them.
    while (!entries_.empty()) {
        Entry last = std::move(entries_.back());
        entries_.pop_back();
    }
}

}  // namespace qv
