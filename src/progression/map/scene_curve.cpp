/*
 * Turns a distance along the handles into a point on a smooth curve. GetPosition finds the
 * straight segment that holds the distance and uses the share covered as the Catmull-Rom
 * parameter, so spacing is even along the straight segments and only approximate on the curve.
 * GetEvenPositions and MoveAlongPath both build on it and on Length.
 */
#include "progression/map/scene_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

float SceneCurve::Length() const {
    const std::size_t n = handles.size();
    float length = 0.0f;
    if (n < 2) return 0.0f;
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) length += (handles[(i + 1) % n] - handles[i]).Magnitude();
    return length;
}

Vector2 SceneCurve::GetPosition(float d) const {
    const int n = static_cast<int>(handles.size());
    if (n == 0) return {};
    const float length = Length();
    if (n == 1 || length <= 0.0f || !std::isfinite(d)) return handles[0];
    if (!closed) {
        d = Mathf::Clamp(d, 0.0f, length);
    } else if (d != length) {
        // Exactly the full length stays the end of the last segment instead of wrapping to 0.
        d = std::fmod(d, length);
        // fmod keeps the sign: -3 on a length of 10 stays -3 and becomes 7 here.
        if (d < 0.0f) d += length;
    }
    // An open path repeats its end handles beyond its ends, so it starts and stops on them.
    auto at = [&](int i) {
        if (!closed) return handles[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
        return handles[static_cast<std::size_t>(((i % n) + n) % n)];
    };
    const int segments = closed ? n : n - 1;
    float start = 0.0f;
    for (int i = 0; i < segments; ++i) {
        float segment = (at(i + 1) - at(i)).Magnitude();
        float end = start + segment;
        // For open handles (0,0), (10,0), (10,5) and d = 12, the first segment ends at 10, so the
        // second is used with t = 2 / 5 = 0.4. The last segment also accepts a d that rounding has
        // pushed past its end.
        if (d <= end || i == segments - 1) {
            float t = segment > 0.0f ? Mathf::Clamp01((d - start) / segment) : 0.0f;
            return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
        }
        start = end;
    }
    return handles[0];
}

std::vector<Vector2> SceneCurve::GetEvenPositions(int count) const {
    std::vector<Vector2> out;
    const float length = Length();
    for (int i = 0; i < count; ++i) {
        // For 4 points the shares are 0, 0.25, 0.5, 0.75 when closed and 0.125, 0.375, 0.625,
        // 0.875 when open.
        const float share = closed ? static_cast<float>(i) / static_cast<float>(count)
                                   : (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        out.push_back(GetPosition(length * share));
    }
    return out;
}

void SceneCurve::MoveAlongPath(GameObject& object, GameObject& reference, float time, float delay,
                               EaseAnim ease, std::function<void()> completeCallBack) {
    // The tween's steps run after this call returns, so they hold Refs and skip the move once any
    // of the three objects is gone.
    Ref<GameObject> obj(&object), ref(&reference);
    Ref<SceneCurve> self(this);
    SimpleTween::Value(&object, 0.0f, Length(), time)
        .SetEase(ease)
        .SetDelay(delay)
        .SetOnUpdate([obj, ref, self](float d) {
            if (!obj || !ref || !self) return;
            Vector2 p = self->GetPosition(d);
            obj->SetPosition(ref->TransformPoint({p.x, p.y, 0.0f}));
        })
        .AddCompleteCallBack(std::move(completeCallBack));
}

}  // namespace qv
