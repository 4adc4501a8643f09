/*
 * Moves a content rectangle behind a view in answer to drags, wheel steps, gliding and direct
 * requests. Each path measures view and content in the view's own space, works out how far a
 * proposed move would leave an edge uncovered, and corrects the content's anchored position by
 * that much. Dragging works from the state saved when the drag began, while the frame update
 * samples the drag's speed and spends it as a glide or a spring-back after release. Listeners are
 * told of a new position after the content has been laid out again.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/rect_transform.h"

namespace qv {

namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far the content follows a pointer that pulls it past the edge: less and less the further.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize but never reaches it: 100 units too far on a view of 100
    // gives k = 1 - 1 / 1.55, so about 35 units of give.
    const float k = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward target that takes about smoothTime to arrive.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame cannot
    // make the spring blow up.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
    }
    return out;
}

// A point of go's own space in the space of one of its ancestors, through the elements between
// them alone: a window popping in at scale 0 above the view does not spoil the view's geometry.
bool ToAncestorSpace(const GameObject& go, Vector3 local, const GameObject& ancestor, Vector3& out) {
    Vector3 p = local;
    for (const GameObject* g = &go; g != &ancestor; g = g->Parent()) {
        if (!g) return false;
        // Scale, then rotation, then translation: each pass takes the point from g's own space to
        // its parent's, and another order would misplace children of turned or scaled elements.
        const Vector3 scaled = Vector3::Scale(p, g->LocalScale());
        const float r = g->LocalRotationZ() * Mathf::Deg2Rad;
        const float c = std::cos(r), s = std::sin(r);
        const Vector3 at = g->LocalPosition();
        p = {scaled.x * c - scaled.y * s + at.x, scaled.x * s + scaled.y * c + at.y, scaled.z + at.z};
    }
    out = p;
    return true;
}

// The bounding box of a rectangle's corners in the view's space.
Rect RectInView(RectTransform& r, const GameObject& view) {
    const Rect own = r.LocalRect();
    const std::array<Vector2, 4> corners = {own.Min(), Vector2{own.xMax(), own.y}, own.Max(),
                                            Vector2{own.x, own.yMax()}};
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector2 corner : corners) {
        Vector3 p;
        if (ToAncestorSpace(r.gameObject(), {corner.x, corner.y, 0.0f}, view, p)) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        } else {
            // The element does not lie below the view, so the point goes through world space
            // instead.
            const Vector2 q =
                view.InverseTransformPoint(r.gameObject().TransformPoint({corner.x, corner.y, 0.0f})).XY();
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        }
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

// View() falls back on this object's own rectangle when no viewport is set, so one has to exist.
void ScrollRect::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// Ends a drag cut short by disabling: OnDrag ignores further events until a new drag begins, and
// no old speed is left to glide on when the view comes back.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::GetBounds(Bounds& out) {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c) return false;
    out.view = view->LocalRect();
    Rect r = RectInView(*c, view->gameObject());
    for (int axis = 0; axis < 2; ++axis) {
        // A view 300 high with content 100 high and pivot y 1 has an excess of 200: the bottom
        // drops by 200, the height becomes 300 and the top edge stays put. With pivot 0 the bottom
        // edge would stay instead.
        const float excess = AxisOf(out.view.Size(), axis) - AxisOf(r.Size(), axis);
        if (excess <= 0.0f) continue;
        const float pivot = AxisOf(c->pivot, axis);
        if (axis == 0) {
            r.x -= excess * pivot;
            r.width = out.view.width;
        } else {
            r.y -= excess * pivot;
            r.height = out.view.height;
        }
    }
    out.content = r;
    return true;
}

Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // The bounds were measured before the move, so delta is added here instead of moving the
        // content and measuring again.
        const float min = AxisOf(b.content.Min(), axis) + AxisOf(delta, axis);
        const float max = AxisOf(b.content.Max(), axis) + AxisOf(delta, axis);
        const float maxOffset = AxisOf(b.view.Max(), axis) - max;
        const float minOffset = AxisOf(b.view.Min(), axis) - min;
        // A content top at 280 under a view top at 300 gives +20, which moves the content up to
        // close the gap. GetBounds has made the content at least as large as the view, so a gap at
        // one end rules out a gap at the other. The small tolerance keeps rounding errors from
        // counting as gaps.
        if (maxOffset > 0.001f) {
            Axis(offset, axis) = maxOffset;
        } else if (minOffset < -0.001f) {
            Axis(offset, axis) = minOffset;
        }
    }
    return offset;
}

// Shared by dragging, the wheel, gliding and CenterOn. An axis that is switched off keeps its
// present position, and an unchanged position returns early, so listeners are not called every
// frame.
void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) anchored.x = c->anchoredPosition.x;
    if (!vertical) anchored.y = c->anchoredPosition.y;
    if (anchored == c->anchoredPosition) return;
    c->anchoredPosition = anchored;
    c->Refresh();
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(UIPointerEventData&) {
    // A finger on the moving list stops it, as on a phone.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(UIPointerEventData& data) {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c || !IsActiveAndEnabled()) return;
    c->Refresh();
    // From where the finger went down, so the content stays under it once the drag is recognised.
    pointerStartLocal_ = view->ScreenToLocalPoint(data.pressPosition);
    contentStartPosition_ = c->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(UIPointerEventData& data) {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!dragging_ || !view || !c) return;
    c->Refresh();
    const Vector2 pointerDelta = view->ScreenToLocalPoint(data.position) - pointerStartLocal_;
    // Counted from the start of the drag rather than from the last event, so the rubber resistance
    // is applied once to the whole pull and does not build up.
    Vector2 position = contentStartPosition_ + pointerDelta;
    Bounds b;
    if (!GetBounds(b)) return;
    const Vector2 offset = CalculateOffset(b, position - c->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            const float o = AxisOf(offset, axis);
            // The position now rests exactly at the edge. Subtracting the damped pull, which has
            // the sign of the correction, lets the content past the edge again by that smaller
            // amount.
            if (o != 0.0f) Axis(position, axis) -= RubberDelta(o, AxisOf(b.view.Size(), axis));
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(UIPointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(UIPointerEventData& data) {
    // The wheel turned away from the user shows what lies above.
    ScrollBy(-data.scrollDelta * scrollSensitivity);
}

void ScrollRect::ScrollBy(float units) {
    RectTransform* c = content.Get();
    if (!c || !IsActiveAndEnabled()) return;
    c->Refresh();
    Vector2 position = c->anchoredPosition;
    // A view that scrolls both ways takes the wheel on its vertical axis only.
    if (vertical) {
        position.y += units;
    } else if (horizontal) {
        position.x += units;
    }
    velocity_ = {};
    Bounds b;
    // An elastic view may be pushed past its edge here; Update springs it back.
    if (movementType == MovementType::Clamped && GetBounds(b)) {
        position += CalculateOffset(b, position - c->anchoredPosition);
    }
    SetContentPosition(position);
}

void ScrollRect::Update() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Unscaled time keeps lists gliding while game time is slowed or stopped. A zero step leaves
    // at once, because the drag speed below divides by dt.
    const float dt = GetRuntime().GetTime().unscaledDeltaTime;
    if (dt <= 0.0f) return;
    c->Refresh();
    Bounds b;
    if (!GetBounds(b)) return;
    const Vector2 offset = CalculateOffset(b, {});
    // Measured with no extra move: how far the content is out of bounds right now.
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(velocity_, axis);
            // Outside its bounds an elastic view follows the spring, which takes over the glide's
            // speed through v; inside them the plain glide below applies.
            if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0.0f) {
                const float now = AxisOf(position, axis);
                Axis(position, axis) = SmoothDamp(now, now + AxisOf(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // The power makes the slowing independent of frame rate: at a rate of 0.135, a
                // speed of 1000 falls to 135 after one second, however many frames that took.
                // Speeds below 1 are cut to zero so the glide really ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                Axis(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(b, position - c->anchoredPosition);
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        const Vector2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
        // Blends about a sixth of the newest speed in at 60 frames a second, and all of it once a
        // frame lasts 0.1 seconds. A finger that rests before lifting therefore lets the speed
        // fade, and the list is not flung.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    // Recorded on frames without a drag too, so the first sample of a new drag compares with the
    // previous frame and not with where an old drag ended.
    prevPosition_ = c->anchoredPosition;
}

void ScrollRect::CenterOn(RectTransform& target) {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    Bounds b;
    if (!view || !c || !GetBounds(b)) return;
    // A target centred 250 below the view's centre gives +250, which raises the content by that
    // much.
    Vector2 delta = b.view.Center() - RectInView(target, view->gameObject()).Center();
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    Vector2 position = c->anchoredPosition + delta;
    // Takes back whatever part of the move would uncover an edge, so a row near the end stops
    // short of the middle.
    if (movementType != MovementType::Unrestricted) position += CalculateOffset(b, delta);
    velocity_ = {};
    SetContentPosition(position);
}

float ScrollRect::GetNormalized(int axis) {
    Bounds b;
    if (!GetBounds(b)) return 0.0f;
    const float contentSize = AxisOf(b.content.Size(), axis), viewSize = AxisOf(b.view.Size(), axis);
    const float viewMin = AxisOf(b.view.Min(), axis), contentMin = AxisOf(b.content.Min(), axis);
    // GetBounds pads small content to the view's size, which would make the division below one by
    // zero; such content reports one end or the other.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    Bounds b;
    if (!c || !GetBounds(b)) return;
    const float hidden = AxisOf(b.content.Size(), axis) - AxisOf(b.view.Size(), axis);
    // Content 1000 high in a view of 300 hides 700, so 0.5 puts the content's bottom 350 below the
    // view's. The value is not limited to 0..1, and one outside that range places the content past
    // its edge.
    const float wantMin = AxisOf(b.view.Min(), axis) - value * hidden;
    Vector2 position = c->anchoredPosition;
    Axis(position, axis) += wantMin - AxisOf(b.content.Min(), axis);
    // A change too small to see neither stops a glide nor calls the listeners.
    if (std::fabs(AxisOf(position, axis) - AxisOf(c->anchoredPosition, axis)) < 0.01f) return;
    // Set on purpose even on an axis that does not scroll by dragging (a map opened at a button).
    c->anchoredPosition = position;
    c->Refresh();
    velocity_ = {};
    onValueChanged.Invoke(NormalizedPosition());
}

float ScrollRect::VerticalNormalizedPosition() {
    return GetNormalized(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(value, 1);
}
float ScrollRect::HorizontalNormalizedPosition() {
    return GetNormalized(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(value, 0);
}

}  // namespace qv
