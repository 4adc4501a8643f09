#pragma once
// Routes the pointer from Input to the user interface, one per scene. Each frame it lays out the
// canvases, finds the element under the pointer and sends pointer down / up / click, begin drag /
// drag / end drag and scroll to the handlers on that element or its parents.
//
// A press belongs to the element it started on until release. A click needs the release over the
// same element; once the pointer has moved further than dragThreshold, a drag handler higher up
// (a scroll view around a button) takes the press over and the button gets its pointer up and no
// click. The touch pad asks HitAt whether a press lands on the interface (see UITouchBridge).

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/ui/ui_event_handlers.h"
#include "platform/ui/ui_raycaster.h"

namespace qv {

class Canvas;
class Runtime;

// What covers a screen point, as the play field's touch layer needs it.
struct UIPointerHit {
    bool takesPointer = true;
    // World z of the surface; screen-space canvases lie in front of the whole world.
    float worldZ = 0.0f;
};

class UIEventSystem final : public Component {
public:
    // The scene's event system (of the current runtime): the first one made that is still alive;
    // a second one stays idle until the first is gone.
    static UIEventSystem* Current();
    static UIEventSystem* Of(const Runtime& rt);
    // The element at a screen point for the touch layer, through the current event system.
    static std::optional<UIPointerHit> HitAt(Vector2 screenPos);

    // Movement (design pixels of a 960-pixel-high screen) before a press becomes a drag.
    float dragThreshold = 10.0f;

    std::optional<UIRaycastResult> RaycastAt(Vector2 screenPos) const;
    // The pointer is held and lies over this element or one of its children.
    bool IsPointerOver(const GameObject& element) const;
    bool IsPressing() const { return pressing_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Press(Vector2 pos);
    void Move(Vector2 pos);
    void Release(Vector2 pos);
    void Scroll(Vector2 pos, float delta);
    void CancelPress();
    void Hover(Vector2 pos);
    float DragThresholdPixels() const;

    UIPointerEventData data_;
    bool pressing_ = false;
    bool eligibleForClick_ = false;
    Ref<Component> press_;
    Ref<Component> click_;
    Ref<Component> drag_;
    Vector2 lastPos_;
    std::uint64_t hoverGeneration_ = 0;
    std::vector<Canvas*> canvases_;
};

}  // namespace qv
