/*
 * Turns anchors, pivot, size and offset into a size and a local position for each interface
 * element. A layout request climbs to the topmost rectangle first and then works back down, so a
 * parent's size is settled before its child reads it. The place written by the last layout is
 * remembered, which lets the next one recognise a move made by other code and fold it into the
 * anchored offset instead of undoing it.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"

namespace qv {

void RectTransform::Awake() {
    size_ = sizeDelta;
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {};
    anchoredPosition = {};
}

void RectTransform::Anchor(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The walk goes on past the first canvas it meets, so a canvas nested in another gives way to
    // the outer one.
    for (const GameObject* g = &gameObject(); g; g = g->Parent()) {
        if (auto* c = g->GetComponent<Canvas>()) found = c;
    }
    return found;
}

void RectTransform::Refresh() {
    RectTransform* parent = ParentRect();
    if (parent) parent->Refresh();
    Apply(parent);
}

void RectTransform::Apply(RectTransform* parent) {
    // Only a canvas without a rectangle on its parent object places itself; a nested one is laid
    // out below like any other element.
    if (Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && !parent) {
        canvas->PlaceRoot(*this);
        size_ = canvas->Size();
        return;
    }
    if (!parent) {
        // A free element: its size is its own, and nobody places it.
        size_ = sizeDelta;
        return;
    }
    const Rect pr = parent->CachedRect();
    const Vector2 lo{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    const Vector2 hi{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    // With a centred parent 200 wide and anchors 0 and 1, lo is -100, hi is 100 and the span 200;
    // a sizeDelta of -20 then leaves a width of 180.
    const Vector2 span = hi - lo;
    size_ = {span.x + sizeDelta.x, span.y + sizeDelta.y};
    const Vector2 reference{lo.x + span.x * pivot.x, lo.y + span.y * pivot.y};
    Place(reference, &parent->gameObject());
}

void RectTransform::Place(Vector2 reference, const GameObject* parent) {
    const Vector3 local = gameObject().LocalPosition();
    if (placed_ && parent != lastParent_) {
        // Moved to another parent, keeping its place on the screen: that place is the truth now.
        anchoredPosition = Vector2{local.x, local.y} - reference;
    } else if (placed_ && (local.x != lastLocal_.x || local.y != lastLocal_.y)) {
        // Someone moved the object since the last layout: that movement belongs to anchoredPosition.
        anchoredPosition += Vector2{local.x - lastLocal_.x, local.y - lastLocal_.y};
    }
    // Reads anchoredPosition only after the branches above have taken in outside moves; computed
    // earlier, it would put the object back where it was.
    const Vector2 want = reference + anchoredPosition;
    if (!placed_ || local.x != want.x || local.y != want.y) {
        gameObject().SetLocalPosition({want.x, want.y, local.z});
    }
    lastLocal_ = want;
    lastParent_ = parent;
    placed_ = true;
}

Vector2 RectTransform::Size() {
    Refresh();
    return size_;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    Refresh();
    const Rect r = CachedRect();
    const GameObject& go = gameObject();
    return {go.TransformPoint({r.xMin(), r.yMin(), 0.0f}), go.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            go.TransformPoint({r.xMax(), r.yMax(), 0.0f}), go.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::ScreenRect() {
    const auto corners = GetWorldCorners();
    // Rotation or a negative scale can put any corner at the extreme, so all four are compared.
    Vector2 lo{corners[0].x, corners[0].y}, hi = lo;
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPos) const {
    return gameObject().InverseTransformPoint({screenPos.x, screenPos.y, 0.0f}).XY();
}

}  // namespace qv
