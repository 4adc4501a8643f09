#pragma once
// Whatever stands in front of the game and takes all input while it is up: a window, a message, an
// advertisement, a dialog. The top layer is the one drawn in front: on the highest canvas, and the
// newest of those on the same canvas. Its own controls are the
// only ones that answer the pointer and the keys; everything else (other windows, the screen
// behind, the board's aim and shot, the map's scroll keys, pausing) waits until it goes.
//
// Put the component on the layer's root object. A window that slides in sets `ready` when it has
// arrived (until then it blocks but its controls take no key) and `released` when it starts to
// close (from then on it blocks nothing).

#include <cstdint>

#include "platform/component.h"

namespace qv {

class GameObject;
class Runtime;

class ModalLayer final : public Component {
public:
    bool ready = true;
    bool released = false;

    // Active, not released and not on its way out.
    bool IsUp() const;
    // Whether the object is the layer's root or lies below it.
    bool Holds(const GameObject& go) const;
    std::uint64_t Order() const { return order_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Only tells newer from older: one count for every runtime is enough.
    static inline std::uint64_t nextOrder_ = 0;
    std::uint64_t order_ = 0;
};

// The layer up in front in this runtime, or nullptr.
ModalLayer* TopModalLayer(const Runtime& rt);
inline bool ModalLayerUp(const Runtime& rt) {
    return TopModalLayer(rt) != nullptr;
}
// Whether input may reach this object now: no layer is up, or the top layer holds it.
bool ReachableThroughModal(const Runtime& rt, const GameObject& go);

}  // namespace qv
