/*
 * Keeps one clamped amount in the base class and lets each kind of bar copy it to its images in
 * Update. A silent change through SetValueWithoutNotify is therefore still drawn.
 */
#include "presentation/hud/p_slider.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace qv {

namespace {

float Clamp01(float a) {
    // std::clamp would let NaN through, so non-finite input becomes 0, even positive infinity.
    return std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void PSlider::SetFillAmount(float amount) {
    const float before = fillAmount;
    fillAmount = Clamp01(amount);
    // Compared after clamping: going from 1.0 to 1.5 stores 1.0 again and sends nothing.
    if (fillAmount != before) OnValueChanged.Invoke(fillAmount);
}

void PSlider::AddAmount(float delta) {
    SetFillAmount(Clamp01(fillAmount + delta));
}

void PSlider::SetValueWithoutNotify(float amount) {
    fillAmount = Clamp01(amount);
}

void ProgressSlider::Update() {
    UIImage* l = left.Get();
    UIImage* r = right.Get();
    if (l) l->fillAmount = fillAmount * leftSize;
    if (r) r->fillAmount = fillAmount * (1.0f - leftSize);
    if (l && r) {
        // The right part hangs off the left image's edge and slides in with the amount.
        RectTransform& lr = l->rectTransform();
        RectTransform& rr = r->rectTransform();
        const float width = lr.Size().x;
        // At amount 1 both parts share the same x; at 0.5 with a left width of 100 the right one
        // sits 50 further left.
        rr.anchoredPosition.x = lr.anchoredPosition.x + (fillAmount - 1.0f) * width;
    }
    if (GameObject* p = pointer.Get())
        p->SetActive(minPointerAmount <= fillAmount && fillAmount <= maxPointerAmount);
}

int ProgressBarSlider::FullCount() const {
    // Truncates, so half the amount is 7.5 steps and shows 7 segments.
    return static_cast<int>(fillAmount * kSteps);
}

void ProgressBarSlider::Update() {
    const int fullCount = FullCount();
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (GameObject* g = full[i].Get()) g->SetActive(static_cast<int>(i) + 1 <= fullCount);
    }
}

void SimpleSlider::Update() {
    if (UIImage* f = fillImage.Get()) f->fillAmount = fillAmount;
}

}  // namespace qv
