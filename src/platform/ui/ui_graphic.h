#pragma once
// Something drawn on a canvas inside its element's rectangle: the base of images and texts.
// A graphic that is a raycast target takes the pointer where it lies, even when fully transparent
// (a clear full-screen image is how a window blocks the play field beneath it).

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class RectTransform;

class UIGraphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The tint set by a control (pressed, disabled) over the graphic's own colour.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color DrawColor() const {
        return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
    }

protected:
    void Awake() override;

private:
    Ref<RectTransform> rect_;
    Color tint_ = Color::White();
};

}  // namespace qv
