#pragma once
// The rectangle of a user-interface element inside its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle) mark where the element's corners hang; when both anchors
// are the same point the element has a fixed size (sizeDelta), when they differ it stretches with
// the parent and sizeDelta is what it adds to the anchored span. The pivot (0..1 of the element)
// is the point that anchoredPosition places, measured from the anchors' reference point.
//
// The layout writes the pivot's place into the object's local position, and a canvas scales its
// object so that world space under a canvas is screen pixels (origin bottom-left). Moving the
// object (a tween, SetPosition) after it has been laid out moves anchoredPosition with it, so
// animations and anchors work together. Moving an element to another parent keeps its place on the
// screen, provided the new parent has been laid out (any frame after it was made, or Refresh).

#include <array>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect.h"

namespace qv {

class Canvas;
class GameObject;

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Fills the parent: anchors at its corners, no size of its own, no offset.
    void Stretch();
    // Fixed size at one anchor point (pivot placed on it unless given).
    void Anchor(Vector2 anchor, Vector2 size, Vector2 position = {});
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // Size in the element's own units (canvas units), with the parents laid out first.
    Vector2 Size();
    // The rectangle around the pivot in the element's local space.
    Rect LocalRect() {
        Refresh();
        return CachedRect();
    }
    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels on a canvas).
    std::array<Vector3, 4> GetWorldCorners();
    // The smallest screen rectangle holding the corners.
    Rect ScreenRect();
    bool ContainsScreenPoint(Vector2 screenPos) { return ScreenRect().Contains(screenPos); }
    // A screen point in the element's local space (relative to its pivot, canvas units).
    Vector2 ScreenToLocalPoint(Vector2 screenPos) const;

    // The rectangle of the parent object, or nullptr at the top of a layout.
    RectTransform* ParentRect() const;
    // The outermost canvas above (or on) this element, or nullptr.
    Canvas* RootCanvas() const;
    // Lays out the chain from the top canvas down to this element.
    void Refresh();

protected:
    void Awake() override;

private:
    friend class Canvas;
    // Lays out this element alone; the parent has been laid out already.
    void Apply(RectTransform* parent);
    void Place(Vector2 reference, const GameObject* parent);
    Rect CachedRect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }

    Vector2 size_{};
    Vector2 lastLocal_{};
    const GameObject* lastParent_ = nullptr;
    bool placed_ = false;
};

}  // namespace qv
