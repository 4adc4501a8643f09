/*
 * Keeps one provider function for the whole process and passes each name to it, answering nullptr
 * while none is set.
 */
#include "platform/sprite_lookup.h"

namespace qv {

namespace {
SpriteProvider& Provider() {
    static SpriteProvider provider;
    return provider;
}
}  // namespace

void SetSpriteProvider(SpriteProvider provider) {
    Provider() = std::move(provider);
}

SpritePtr LookupSprite(const std::string& name) {
    auto& p = Provider();
    return p ? p(name) : nullptr;
}

}  // namespace qv
