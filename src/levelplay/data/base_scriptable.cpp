/*
 * Gives every data object a run-time number from one shared counter that starts at 1. A
 * copy-constructed object takes a new number, while assignment carries over the name and dirty
 * mark but leaves the target's number alone.
 */
#include "levelplay/data/base_scriptable.h"

namespace qv {

namespace {
int NextInstanceNumber() {
    static int last = 0;
    return ++last;
}
}  // namespace

BaseScriptable::BaseScriptable() : instanceNumber_(NextInstanceNumber()) {}

BaseScriptable::BaseScriptable(const BaseScriptable& other)
    : name(other.name), instanceNumber_(NextInstanceNumber()), dirty_(other.dirty_) {}

BaseScriptable& BaseScriptable::operator=(const BaseScriptable& other) {
    name = other.name;
    dirty_ = other.dirty_;
    return *this;
}

std::string BaseScriptable::ToString() const {
    return name + "; id: " + std::to_string(instanceNumber_);
}

}  // namespace qv
