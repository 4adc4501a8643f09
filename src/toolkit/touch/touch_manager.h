#pragma once
// Device facts for touch input, and the hand-over of the pointer between the user interface and
// the play field.
//
// The touch pad lies behind every window. The user-interface layer tells it what covers a screen
// point through one hook per runtime (the current one's; set once, cleared when the layer goes):
//   - no element there: the pad sees the press and touches world objects normally;
//   - an element that takes the pointer (a button, an open window): the press belongs to the UI
//     and the pad never sees it, from pointer down to release;
//   - an element that only covers the point: the pad still becomes touched, but world objects
//     lying behind the element (further from the camera than its world z) are not touched.
// The hook is asked when a press starts and each time the pad resolves a point.

#include <functional>
#include <optional>

#include "platform/math.h"

namespace qv {

struct UiPointerHit {
    // The element handles pointer presses itself.
    bool takesPointer = false;
    // World z of the element's surface at the point.
    float worldZ = 0.0f;
};

class TouchManager {
public:
    // Front-most user-interface element at a screen point (pixels, origin bottom-left), if any.
    using UiHitTest = std::function<std::optional<UiPointerHit>(Vector2 screenPos)>;

    // True on handheld devices; this desktop build reports none.
    static bool IsMobileDevice();

    static void SetUiHitTest(UiHitTest test);
    static void ClearUiHitTest() { SetUiHitTest(nullptr); }
    static std::optional<UiPointerHit> UiHitAt(Vector2 screenPos);
    static bool UiTakesPointer(Vector2 screenPos);
};

}  // namespace qv
