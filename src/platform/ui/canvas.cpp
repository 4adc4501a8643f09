/*
 * Lists each runtime's canvases in its service registry from Awake to OnDestroy, and derives their
 * scale and placement from the screen. RefreshLayout refreshes the canvas's own rectangle, then
 * walks down the tree handing each element its parent's rectangle. The drawing order comes from
 * filtering that list to active roots and sorting them.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/rect_transform.h"

namespace qv {

// Parents before children, so each element reads a parent rectangle laid out this pass.
void Canvas::LayOut(GameObject& go, RectTransform* parent) {
    if (!go.IsAlive() || !go.ActiveSelf()) return;
    RectTransform* self = go.GetComponent<RectTransform>();
    if (self) self->Apply(parent);
    // An object without a RectTransform passes null on, so its children do not fall back to a
    // rectangle further up.
    for (const auto& child : go.Children()) LayOut(*child, self);
}

namespace {
// Every canvas of a runtime, so finding them costs nothing per frame.
struct Canvases {
    std::vector<Canvas*> all;
};
}  // namespace

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    GetRuntime().Services().Get<Canvases>().all.push_back(this);
}

void Canvas::OnDestroy() {
    std::erase(GetRuntime().Services().Get<Canvases>().all, this);
}

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const Screen& screen = GetRuntime().GetScreen();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    // At least one pixel, because the logarithm of an empty screen would be minus infinity.
    const float logW = std::log2(static_cast<float>(std::max(1, screen.width)) / referenceResolution.x);
    const float logH = std::log2(static_cast<float>(std::max(1, screen.height)) / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms averages the ratios by multiplication: 1080x960 against 540x960 at match
    // 0.5 gives logs 1 and 0, so 2^0.5, about 1.41, not 1.5.
    return std::exp2(logW + (logH - logW) * match);
}

Vector2 Canvas::Size() const {
    const Screen& screen = GetRuntime().GetScreen();
    const float f = ScaleFactor();
    return {static_cast<float>(screen.width) / f, static_cast<float>(screen.height) / f};
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* g = gameObject().Parent(); g; g = g->Parent()) {
        if (g->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::PlaceRoot(RectTransform& rt) {
    const Screen& screen = GetRuntime().GetScreen();
    const float f = ScaleFactor();
    // The position is where the pivot lies on the screen: pivot 0.5, 0.5 on 1080x1920 gives 540,
    // 960. The z is kept.
    const Vector3 want{rt.pivot.x * static_cast<float>(screen.width),
                       rt.pivot.y * static_cast<float>(screen.height), gameObject().LocalPosition().z};
    GameObject& go = gameObject();
    if (go.LocalPosition() != want) go.SetLocalPosition(want);
    const Vector3 scale{f, f, 1.0f};
    if (go.LocalScale() != scale) go.SetLocalScale(scale);
    if (go.LocalRotationZ() != 0.0f) go.SetLocalRotationZ(0.0f);
}

void Canvas::RefreshLayout() {
    GameObject& go = gameObject();
    RectTransform* self = go.GetComponent<RectTransform>();
    if (!self) return;
    self->Refresh();
    for (const auto& child : go.Children()) LayOut(*child, self);
}

void Canvas::RootCanvasesBackToFront(Runtime& rt, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : rt.Services().Get<Canvases>().all) {
        if (c->IsAlive() && c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            out.push_back(c);
        }
    }
    // Serials are unique, so equal sorting orders still give a fixed result although std::sort is
    // not stable.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial_ < b->serial_;
    });
}

}  // namespace qv
