#pragma once
// Progress bars: PSlider keeps a fill amount within 0..1 and tells when it changes; the three
// kinds only draw it every frame (a two-part strip with a pointer, a row of segments, one filled
// image).

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class UIImage;

class PSlider : public Component {
public:
    float FillAmount() const { return fillAmount; }
    // Stores the amount clamped to 0..1; OnValueChanged only when the stored value changed.
    virtual void SetFillAmount(float amount);
    void AddAmount(float delta);
    void SetValueWithoutNotify(float amount);

    Event<float> OnValueChanged;

protected:
    float fillAmount = 0.0f;
};

// The score strip: a short left cap and a long right part, and a pointer shown in a range.
class ProgressSlider final : public PSlider {
public:
    Ref<UIImage> left;
    Ref<UIImage> right;
    Ref<GameObject> pointer;
    float leftSize = 0.1f;
    float minPointerAmount = 0.0f;
    float maxPointerAmount = 3.0f;

protected:
    void Update() override;
};

// Segments shown one by one: fifteen steps over the whole amount, whatever the number of images.
class ProgressBarSlider final : public PSlider {
public:
    static constexpr int kSteps = 15;
    std::vector<Ref<GameObject>> full;
    int FullCount() const;

protected:
    void Update() override;
};

class SimpleSlider final : public PSlider {
public:
    Ref<UIImage> fillImage;

protected:
    void Update() override;
};

}  // namespace qv
