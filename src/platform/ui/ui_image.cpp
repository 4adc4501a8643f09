#include "platform/ui/ui_image.h"

#include "platform/ui/rect_transform.h"

namespace qv {

void UIImage::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = rectTransform();
    rt.sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
    // A stretched element keeps its anchors; its size is what the anchors span plus sizeDelta.
    if (rt.anchorMin != rt.anchorMax) rt.SetAnchors(rt.anchorMin, rt.anchorMin);
}

}  // namespace qv
