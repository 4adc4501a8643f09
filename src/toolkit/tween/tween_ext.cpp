/*
 * Builds both helpers on a 0-to-1 float tween of the owner and returns the pooled entry, so a
 * caller can chain more set-up calls.
 */
#include "toolkit/tween/tween_ext.h"

#include <utility>

#include "toolkit/tween/simple_tween.h"

namespace qv::TweenExt {

SimpleTweenObject& DelayAction(GameObject* owner, float delay, std::function<void()> completeCallBack) {
    return SimpleTween::Value(owner, 0.0f, 1.0f, delay).AddCompleteCallBack(std::move(completeCallBack));
}

SimpleTweenObject& TweenColor(GameObject* owner, Color start, Color end, float tweenTime, float delayTime,
                              std::function<void(Color)> onUpdate, std::function<void()> completeCallBack) {
    SimpleTweenObject& tween = SimpleTween::Value(owner, 0.0f, 1.0f, tweenTime);
    tween.SetOnUpdate([start, end, onUpdate = std::move(onUpdate)](float v) {
        // Held to 0..1, so a curve set later through the returned entry cannot push the mix past
        // either colour.
        if (onUpdate) onUpdate(Color::Lerp(start, end, Mathf::Clamp01(v)));
    });
    return tween.AddCompleteCallBack(std::move(completeCallBack)).SetDelay(delayTime);
}

}  // namespace qv::TweenExt
