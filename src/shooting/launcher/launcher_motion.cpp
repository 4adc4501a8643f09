#include "shooting/launcher/launcher_motion.h"

#include <algorithm>
#include <memory>

#include "platform/game_object.h"
#include "toolkit/geometry/poly_line.h"
#include "toolkit/tween/simple_tween.h"

namespace qv::LauncherMotion {

void MoveAlongPath(GameObject* gObject, const PolyLine& path, float time, float delay, EaseAnim easeAnim,
                   std::function<void(float)> updateAction, std::function<void()> completeCallBack) {
    // The tween may outlive the caller's path.
    auto p = std::make_shared<PolyLine>(path);
    const float length = p->Length();
    Ref<GameObject> target(gObject);
    SimpleTween::Value(gObject, 0.0f, length, time)
        .SetEase(easeAnim)
        .SetDelay(delay)
        .SetOnUpdate([p, target, length, updateAction = std::move(updateAction)](float d) {
            GameObject* g = target.Get();
            if (!g) return;
            const Vector2 at = p->GetPolyLinePosition(d);
            g->SetPosition({at.x, at.y, 0.0f});
            if (updateAction) updateAction(length > 0.0f ? d / length : 1.0f);
        })
        .AddCompleteCallBack(std::move(completeCallBack));
}

void LerpScale(GameObject* tr, Vector3 startScale, Vector3 endScale, float t) {
    if (!Exists(tr)) return;
    t = Mathf::Clamp01(t);
    const Vector3 s = startScale + (endScale - startScale) * t;
    // Depth is ignored; z stays 1 so that inverse transforms of the ball remain finite.
    tr->SetLocalScale({s.x, s.y, 1.0f});
}

Vector2 GetMultiLinePosition(float dist, const std::vector<Vector2>& linePoints,
                             const std::vector<float>& lengths, int lastPointPosition) {
    // Only the legs up to the last point are the current line; the selector's arrays keep older,
    // longer lines behind them, which a rounding overshoot must not reach.
    const std::size_t legs =
        std::min(lengths.size(), static_cast<std::size_t>(std::max(lastPointPosition, 0)));
    for (std::size_t i = 0; i < legs; ++i) {
        if (dist > lengths[i]) continue;
        if (i + 1 >= linePoints.size()) break;
        const float from = i == 0 ? dist : dist - lengths[i - 1];
        return linePoints[i] + (linePoints[i + 1] - linePoints[i]).Normalized() * from;
    }
    if (linePoints.empty()) return {};
    const int last = std::clamp(lastPointPosition, 0, static_cast<int>(linePoints.size()) - 1);
    return linePoints[static_cast<std::size_t>(last)];
}

}  // namespace qv::LauncherMotion
