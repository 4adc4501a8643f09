/*
 * Links slides into a ring and scrolls them one neighbour at a time. ShowGuiSlide turns the wanted
 * slide into a signed number of steps, MoveSteps queues that many in a sequence, and each Step
 * places the other slides beside the current one and then moves the whole set by one offset. The
 * moving flag is held during a step and keeps a second from starting; current passes to the
 * neighbour when the step's tweens are done. The callbacks hold references, since a tween may end
 * after its object is gone.
 */
#include "presentation/hud/gui_slider.h"

#include <cmath>
#include <utility>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/rect_transform.h"
#include "presentation/hud/control_activity.h"
#include "toolkit/tween/parallel_tween.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

// --- GuiSlide ---

void GuiSlide::Awake() {
    if (!slide) slide = gameObject().GetComponent<RectTransform>();
}

float GuiSlide::Width() const {
    RectTransform* r = slide.Get();
    return r ? r->Size().x : 0.0f;
}

Vector2 GuiSlide::AnchoredPosition() const {
    RectTransform* r = slide.Get();
    return r ? r->anchoredPosition : Vector2{};
}

void GuiSlide::SetAnchoredPosition(Vector2 position) {
    if (RectTransform* r = slide.Get()) r->anchoredPosition = position;
}

// The distance between the middles of two slides that touch: widths of 200 and 100 give 150.
// Without a neighbour only this slide's half counts.
float GuiSlide::GetDistToNext() const {
    if (!slide) return 0.0f;
    return Width() * 0.5f + (Next ? Next->Width() * 0.5f : 0.0f);
}

float GuiSlide::GetDistToPrev() const {
    if (!slide) return 0.0f;
    return Width() * 0.5f + (Prev ? Prev->Width() * 0.5f : 0.0f);
}

void GuiSlide::Move(Vector2 offset, float time, float delay, EaseAnim ease, std::function<void()> done) {
    RectTransform* r = slide.Get();
    if (!r) {
        // Reported at once, so that a group waiting for all its slides can still finish.
        if (done) done();
        return;
    }
    const Vector2 from = r->anchoredPosition;
    const Vector2 to = from + offset;
    Ref<RectTransform> ref = r;
    SimpleTween::Value(&r->gameObject(), Vector3{from.x, from.y, 0.0f}, Vector3{to.x, to.y, 0.0f}, time)
        .SetDelay(delay)
        .SetEase(ease)
        .SetOnUpdate([ref](Vector3 p) {
            if (ref) ref->anchoredPosition = {p.x, p.y};
        })
        .AddCompleteCallBack(std::move(done));
}

// --- GuiSlider ---

void GuiSlider::Start() {
    parent = gameObject().GetComponent<RectTransform>();
    // Empty entries go first, because length and the neighbour links are taken from what is left.
    std::erase_if(slides, [](const Ref<GuiSlide>& s) { return !s; });
    length = static_cast<int>(slides.size());
    if (length <= 1) return;
    for (int i = 0; i < length; ++i) {
        // Adding length keeps the index from falling below zero: of three slides, slide 0 gets (0
        // + 3 - 1) % 3 = 2 as its Prev, and slide 2 gets 3 % 3 = 0 as its Next.
        slides[i]->Prev = slides[(i + length - 1) % length];
        slides[i]->Next = slides[(i + 1) % length];
    }
    if (!current) current = slides.front();
    UpdateNavi();
    LayOutAfter(*current);
}

float GuiSlider::OwnWidth() const {
    RectTransform* r = parent.Get();
    return r ? r->Size().x : 0.0f;
}

// Walks along Next and sets each slide to the right of the one before, at the same height. The
// walk takes length - 1 turns, so it ends before it comes round to s and moves the slide it
// started from. With s at 0 and three slides 300 wide, the others land at 300 and 600.
void GuiSlider::LayOutAfter(GuiSlide& s) {
    GuiSlide* g = &s;
    for (int i = 0; i < length - 1 && g->Next; ++i) {
        GuiSlide* n = g->Next.Get();
        const float step = useSlideWidth ? n->GetDistToPrev() : OwnWidth();
        n->SetAnchoredPosition({g->AnchoredPosition().x + step, g->AnchoredPosition().y});
        g = n;
    }
}

// The mirror of LayOutAfter: it walks along Prev and places slides to the left, at -300 and -600
// in the same example.
void GuiSlider::LayOutBefore(GuiSlide& s) {
    GuiSlide* g = &s;
    for (int i = 0; i < length - 1 && g->Prev; ++i) {
        GuiSlide* p = g->Prev.Get();
        const float step = useSlideWidth ? p->GetDistToNext() : OwnWidth();
        p->SetAnchoredPosition({g->AnchoredPosition().x - step, g->AnchoredPosition().y});
        g = p;
    }
}

void GuiSlider::UpdateNavi() {
    for (const Ref<GuiSlide>& s : slides) {
        if (s && s->navi) s->navi->SetActive(s == current);
    }
}

// Walks both ways at once, so the first hit is the shorter way. In a ring of five, slide 3 is met
// backward from slide 0 on the second turn, which gives -2; in a ring of four, slide 2 is met both
// ways on that turn, and the forward test comes first, which gives 2.
int GuiSlider::StepsTo(const GuiSlide* g) const {
    GuiSlide* cur = current.Get();
    if (!g || !cur || g == cur) return 0;
    const GuiSlide* forward = cur;
    const GuiSlide* backward = cur;
    for (int i = 0; i < length; ++i) {
        forward = forward ? forward->Next.Get() : nullptr;
        backward = backward ? backward->Prev.Get() : nullptr;
        if (forward == g) return i + 1;
        if (backward == g) return -(i + 1);
    }
    return 0;
}

void GuiSlider::ShowGuiSlide(GuiSlide* g) {
    if (moving || !g || g == current.Get()) return;
    const int steps = StepsTo(g);
    Log::Debug("slide steps: ", steps);
    if (steps == 0) return;
    // Switched off only past the early returns, since the callback below is what switches the
    // controls on again.
    SetControlActivity(false);
    Ref<GuiSlider> self = this;
    MoveSteps(steps, [self] {
        if (self) self->SetControlActivity(true);
    });
}

void GuiSlider::MoveSteps(int n, std::function<void()> done) {
    const bool forward = n > 0;
    const int count = std::abs(n);
    if (moving || count == 0) {
        if (done) done();
        return;
    }
    TweenSeq seq;
    Ref<GuiSlider> self = this;
    for (int i = 0; i < count; ++i) {
        // Only the last step eases; the ones before run evenly, so the scroll does not slow down
        // at each slide it passes.
        const EaseAnim e = i + 1 == count ? easeSlide : EaseAnim::EaseLinear;
        // A step takes its direction and ease along but not its slide: by the time a later step
        // runs, current is another one.
        seq.Add([self, forward, e](std::function<void()> stepDone) {
            if (self) self->Step(forward, e, std::move(stepDone));
        });
    }
    seq.OnComplete(std::move(done));
    seq.Start();
}

void GuiSlider::Step(bool forward, EaseAnim ease, std::function<void()> done) {
    GuiSlide* cur = current.Get();
    if (moving || !cur) {
        if (done) done();
        return;
    }
    moving = true;
    // In a ring the neighbour may stand at the far end of the row, so the slides are laid out anew
    // on the side they must come in from.
    if (forward)
        LayOutAfter(*cur);
    else
        LayOutBefore(*cur);
    GuiSlide* to = (forward ? cur->Next : cur->Prev).Get();
    if (!to) {
        moving = false;
        if (done) done();
        return;
    }
    // The offset that brings the neighbour to the current slide's place: from 0 and 300 it is
    // -300, which takes 0.3 at a speed of 1000. A speed of zero or less gives a time of 0.
    const Vector2 offset = cur->AnchoredPosition() - to->AnchoredPosition();
    const float time = speed > 0.0f ? offset.Magnitude() / speed : 0.0f;
    ParallelTween group;
    for (const Ref<GuiSlide>& s : slides) {
        if (!s) continue;
        Ref<GuiSlide> slide = s;
        group.Add([slide, offset, time, ease](std::function<void()> d) {
            if (slide)
                slide->Move(offset, time, 0.0f, ease, std::move(d));
            else
                d();
        });
    }
    Ref<GuiSlider> self = this;
    Ref<GuiSlide> next = to;
    group.Start([self, next, done = std::move(done)] {
        if (self) {
            // Cleared before done runs: done leads on to the sequence's next step, which would
            // return without moving anything while the flag is set.
            self->moving = false;
            self->current = next;
            self->UpdateNavi();
        }
        if (done) done();
    });
}

void GuiSlider::SetControlActivity(bool active) {
    SetButtonsAndTogglesInteractable(gameObject(), active);
}

}  // namespace qv
