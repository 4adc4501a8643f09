/*
 * Keeps a number inside a range and shows it by moving the anchors of a fill and a handle. A press
 * or drag is turned into a share of the track, then into a value, which passes through the same
 * clamping, drawing and notifying as a value set by code. Each frame the value is fitted to the
 * range again and the anchors are rewritten.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace qv {

float Slider::Clamp(float v) const {
    // The limits may be given in either order, and a value that is not finite becomes the lower
    // one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(std::isfinite(v) ? v : lo, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float value, bool notify) {
    const float v = Clamp(value);
    const bool changed = v != value_;
    value_ = v;
    // Redrawn even when the value is the same, since the range may have changed around it.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Also holds for a range that runs downwards: from 10 to 0, the value 2.5 gives -7.5 / -10 =
    // 0.75.
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t, bool notify) {
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t), notify);
}

void Slider::Start() {
    SetValue(value_);
}

void Slider::Update() {
    Selectable::Update();
    // The range may have been changed as plain fields.
    if (Clamp(value_) != value_) value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = Vertical() ? 1 : 0;
    auto setAxis = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
        if (Reversed()) {
            // At t = 0.25 a reversed fill spans 0.75 to 1, growing from the far end; across the
            // track it keeps the full 0..1.
            setAxis(lo, 1.0f - t);
        } else {
            setAxis(hi, t);
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
        const float at = Reversed() ? 1.0f - t : t;
        // Both anchors meet at one point along the track, so the handle keeps its own length there
        // while stretching across it.
        setAxis(lo, at);
        setAxis(hi, at);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vector2 screenPos) {
    // The track is the handle's (or else the fill's) parent, so the value follows the finger exactly.
    RectTransform* track = &rectTransform();
    if (RectTransform* h = handleRect.Get(); h && h->ParentRect()) {
        track = h->ParentRect();
    } else if (RectTransform* f = fillRect.Get(); f && f->ParentRect()) {
        track = f->ParentRect();
    }
    const Rect r = track->ScreenRect();
    const float len = Vertical() ? r.height : r.width;
    if (len <= 0.0f) return;
    // On a track starting at 100 and 200 wide, a press at 150 gives 0.25.
    float t = Vertical() ? (screenPos.y - r.y) / len : (screenPos.x - r.x) / len;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(Reversed() ? 1.0f - t : t, true);
}

void Slider::OnPointerDown(UIPointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(UIPointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace qv
