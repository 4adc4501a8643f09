#pragma once
// The map scrolls with the arrow keys (and W / S), for players on the keyboard alone.

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class ScrollRect;

class MapKeyScroll final : public Component {
public:
    Ref<ScrollRect> scroll;
    // Share of the whole map per second while a key is held.
    float speed = 0.35f;

protected:
    void Update() override;
};

}  // namespace qv
