#pragma once
// A scroll view that the arrow keys (and W / S) move while they are held, for players on the
// keyboard alone. Only the view that keys reach moves: a list in the window in front, or the
// screen's own view when no window is open.

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class ScrollRect;

class KeyScroll final : public Component {
public:
    Ref<ScrollRect> scroll;
    // Canvas units per second while a key is held.
    float speed = 700.0f;

protected:
    void Update() override;
};

}  // namespace qv
