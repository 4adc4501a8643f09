/*
 * Finds the graphic under a screen point by trying the root canvases from front to back and
 * stopping at the first with a hit. Inside a canvas the whole tree is walked and each hit replaces
 * the one before.
 */
#include "platform/ui/ui_raycaster.h"

#include <vector>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_graphic.h"

namespace qv {

namespace {

struct Search {
    Vector2 point;
    UIGraphic* found = nullptr;
};

// Depth first in drawing order, so the last hit is the one drawn on top.
void Visit(const GameObject& go, Search& s) {
    if (!go.IsAlive() || !go.ActiveSelf()) return;
    RectTransform* rt = go.GetComponent<RectTransform>();
    // A mask that does not contain the point rules out the graphics on its own object as well as
    // its children. A mask without a rectangle cuts nothing.
    if (go.GetComponent<RectMask>() && rt && !rt->ScreenRect().Contains(s.point)) return;
    for (const auto& c : go.Components()) {
        auto* g = dynamic_cast<UIGraphic*>(c.get());
        // Only this graphic is skipped; the children of its object are still searched.
        if (!g || !g->IsAlive() || !g->Enabled() || !g->raycastTarget) continue;
        if (g->rectTransform().ScreenRect().Contains(s.point)) s.found = g;
    }
    for (const auto& child : go.Children()) Visit(*child, s);
}

}  // namespace

std::optional<UIRaycastResult> RaycastCanvas(Canvas& canvas, Vector2 screenPos) {
    Search s{screenPos};
    Visit(canvas.gameObject(), s);
    if (!s.found) return std::nullopt;
    return UIRaycastResult{&s.found->gameObject(), s.found, &canvas};
}

std::optional<UIRaycastResult> RaycastUI(Runtime& rt, Vector2 screenPos) {
    // Asked several times a frame (hover, press): the list keeps its memory.
    static thread_local std::vector<Canvas*> canvases;
    Canvas::RootCanvasesBackToFront(rt, canvases);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (auto hit = RaycastCanvas(**it, screenPos)) return hit;
    }
    return std::nullopt;
}

}  // namespace qv
