#include "platform/ui/ui_graphic.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace qv {

void UIGraphic::Awake() {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    rect_ = rt;
}

RectTransform& UIGraphic::rectTransform() const {
    if (RectTransform* rt = rect_.Get()) return *rt;
    // Replaced after the graphic was made: look again.
    return *gameObject().GetComponent<RectTransform>();
}

}  // namespace qv
