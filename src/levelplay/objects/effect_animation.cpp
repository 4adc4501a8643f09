/*
 * Plays an effect object's growth and fade. Start records the object's scale and the alpha of each
 * sprite below it, and Update works from those records, so scaling and fading do not compound from
 * frame to frame.
 */
#include "levelplay/objects/effect_animation.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/time_state.h"

namespace qv {

void EffectAnimation::Start() {
    baseScale_ = gameObject().LocalScale();
    for (SpriteRenderer* sr : gameObject().GetComponentsInChildren<SpriteRenderer>(true))
        baseAlpha_.push_back(sr->color.a);
    Update();
}

void EffectAnimation::Update() {
    float t = duration > 0.0f ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    elapsed_ += Time::deltaTime();
    // Ease out: quick at first, settling at the end, like a bubble bursting.
    float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // With the default scales, t = 0.5 gives eased 0.75 and s = 0.8 + 0.7 * 0.75 = 1.325, while
    // alpha is at half.
    float s = scaleFrom + (scaleTo - scaleFrom) * eased;
    gameObject().SetLocalScale(baseScale_ * s);
    if (!fade) return;
    auto renderers = gameObject().GetComponentsInChildren<SpriteRenderer>(true);
    for (std::size_t i = 0; i < renderers.size() && i < baseAlpha_.size(); ++i) {
        renderers[i]->color.a = baseAlpha_[i] * (1.0f - t);
    }
}

}  // namespace qv
