#pragma once
// A value between minValue and maxValue picked by pressing or dragging along the slider (volume).
// The fill rectangle stretches from the start to the value and the handle sits on the value;
// both are laid out by anchors inside their parents (the fill and handle areas).
// onValueChanged is raised for the user's changes only; SetValue from code is silent unless asked.

#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/ui/selectable.h"

namespace qv {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    // Clamped into the range (and rounded for whole numbers).
    void SetValue(float value, bool notify = false);
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = false);

    void OnPointerDown(UIPointerEventData& data) override;
    void OnDrag(UIPointerEventData& data) override;

protected:
    void Start() override;
    void Update() override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPos);
    bool Vertical() const {
        return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    }
    bool Reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }

    float value_ = 0.0f;
};

}  // namespace qv
