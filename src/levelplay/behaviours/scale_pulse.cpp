/*
 * Builds sequence steps that look their object up again when they run, since it may have been
 * destroyed after the step was made.
 */
#include "levelplay/behaviours/scale_pulse.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

TweenStep ScaleStep(Ref<GameObject> object, float from, float to, float time, EaseAnim ease) {
    return [object, from, to, time, ease](std::function<void()> done) {
        GameObject* g = object.Get();
        if (!g) return;
        SimpleTween::Value(g, from, to, time)
            .SetEase(ease)
            .SetOnUpdate([object](float s) {
                // The object is tested on every update because it can go while the tween plays.
                if (object) object->SetLocalScale({s, s, s});
            })
            .AddCompleteCallBack(std::move(done));
    };
}

TweenStep DestroyStep(Ref<GameObject> object) {
    return [object](std::function<void()> done) {
        if (GameObject* g = object.Get()) g->GetRuntime().Destroy(g);
        if (done) done();
    };
}

}  // namespace qv
