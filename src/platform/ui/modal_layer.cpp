#include "platform/ui/modal_layer.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"

namespace qv {

namespace {
// A runtime's layers, so a window up in one runtime never holds input in another.
struct ModalLayers {
    std::vector<ModalLayer*> all;
};
}  // namespace

void ModalLayer::Awake() {
    order_ = ++nextOrder_;
    GetRuntime().Services().Get<ModalLayers>().all.push_back(this);
}

void ModalLayer::OnDestroy() {
    std::erase(GetRuntime().Services().Get<ModalLayers>().all, this);
}

bool ModalLayer::IsUp() const {
    if (released || !IsActiveAndEnabled()) return false;
    // A window destroyed with its canvas is on its way out as soon as the canvas is.
    for (const GameObject* g = &gameObject(); g; g = g->Parent()) {
        if (g->IsDestroying()) return false;
    }
    return true;
}

bool ModalLayer::Holds(const GameObject& go) const {
    for (const GameObject* g = &go; g; g = g->Parent()) {
        if (g == &gameObject()) return true;
    }
    return false;
}

namespace {

// The sorting order of the outermost canvas the layer draws on: a layer on a higher canvas is in
// front whenever it was made.
int DrawnOrder(const ModalLayer& layer) {
    int order = 0;
    for (const GameObject* g = &layer.gameObject(); g; g = g->Parent()) {
        if (const Canvas* c = g->GetComponent<Canvas>()) order = c->sortingOrder;
    }
    return order;
}

}  // namespace

ModalLayer* TopModalLayer(const Runtime& rt) {
    const ModalLayers* layers = rt.Find<ModalLayers>();
    if (!layers) return nullptr;
    ModalLayer* top = nullptr;
    int topDrawn = 0;
    for (ModalLayer* layer : layers->all) {
        if (!layer->IsAlive() || !layer->IsUp()) continue;
        const int drawn = DrawnOrder(*layer);
        if (!top || drawn > topDrawn || (drawn == topDrawn && layer->Order() > top->Order())) {
            top = layer;
            topDrawn = drawn;
        }
    }
    return top;
}

bool ReachableThroughModal(const Runtime& rt, const GameObject& go) {
    const ModalLayer* top = TopModalLayer(rt);
    return !top || top->Holds(go);
}

}  // namespace qv
