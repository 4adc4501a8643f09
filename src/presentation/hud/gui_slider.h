#pragma once
// A slide carousel: slides in a ring, laid out side by side; showing a slide scrolls them all the
// shorter way round (forward on a tie), one slide at a time, with the controls off while moving.

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "toolkit/tween/ease_anim.h"

namespace qv {

class GameObject;
class RectTransform;

class GuiSlide final : public Component {
public:
    // Shown only while this slide is the current one.
    Ref<GameObject> navi;
    // The rectangle on this object unless set.
    Ref<RectTransform> slide;
    Ref<GuiSlide> Prev;
    Ref<GuiSlide> Next;

    float Width() const;
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Half of this slide's width plus half of the neighbour's.
    float GetDistToNext() const;
    float GetDistToPrev() const;
    void Move(Vector2 offset, float time, float delay, EaseAnim ease, std::function<void()> done);

protected:
    void Awake() override;
};

class GuiSlider final : public Component {
public:
    std::vector<Ref<GuiSlide>> slides;
    Ref<GuiSlide> current;
    bool useSlideWidth = true;
    float speed = 1000.0f;
    EaseAnim easeSlide = EaseAnim::EaseOutCubic;

    void ShowGuiSlide(GuiSlide* g);
    // Signed steps from the current slide to g, the shorter way and forward on a tie; 0 when g
    // is current or not in the ring.
    int StepsTo(const GuiSlide* g) const;
    void SetControlActivity(bool active);
    bool Moving() const { return moving; }
    int Length() const { return length; }

protected:
    void Start() override;

private:
    void LayOutAfter(GuiSlide& s);
    void LayOutBefore(GuiSlide& s);
    void UpdateNavi();
    void MoveSteps(int n, std::function<void()> done);
    void Step(bool forward, EaseAnim ease, std::function<void()> done);
    float OwnWidth() const;

    Ref<RectTransform> parent;
    int length = 0;
    bool moving = false;
};

}  // namespace qv
