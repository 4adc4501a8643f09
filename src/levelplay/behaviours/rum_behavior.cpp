/*
 * Plays a bottle's grow, flight and removal as one sequence, aimed at a target shared through
 * per-runtime state. Start looks the target up first, and the flight step asks for it again when
 * it begins. Steps hold the object and the component through Ref, because either may go while the
 * sequence runs.
 */
#include "levelplay/behaviours/rum_behavior.h"

#include "levelplay/behaviours/scale_pulse.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {
// Found once per runtime and shared by its rum bubbles; it reads as none once its level is gone.
struct SharedTarget {
    Ref<GameObject> flyTarget;
};

Ref<GameObject>& SharedFlyTarget() {
    return CurrentState<SharedTarget>().flyTarget;
}
}  // namespace

GameObject* RumBehavior::FindByName(const std::string& name) {
    if (name.empty()) return nullptr;
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->Find(name) : nullptr;
}

// The shared target wins over flyTargetName, so the name counts only while the slot is empty. A
// failed search stores null, and the next call searches again.
GameObject* RumBehavior::FlyTarget() const {
    if (GameObject* shared = SharedFlyTarget().Get()) return shared;
    GameObject* found = FindByName(flyTargetName);
    SharedFlyTarget() = found;
    return found;
}

void RumBehavior::ResetFlyTarget() {
    SharedFlyTarget() = nullptr;
}

void RumBehavior::Start() {
    GameObject& g = gameObject();
    if (!FlyTarget()) {
        GetRuntime().Destroy(&g);
        return;
    }
    g.SetLocalPosition({});
    const float s = g.LocalScale().x;
    Ref<GameObject> self(&g);
    Ref<RumBehavior> me(this);
    animSeq.Add(ScaleStep(self, s, kGrowScale * s, kGrowSeconds, EaseAnim::EaseInOutBounce));
    animSeq.Add([self, me](std::function<void()> done) {
        GameObject* to = me ? me->FlyTarget() : nullptr;
        // A null component gives a null target, so past this check the component can be read.
        if (!self || !to) {
            done();
            return;
        }
        const Vector3 from = self->Position();
        // The end point is fixed here; a target that moves later is not followed.
        const Vector3 end = to->Position();
        const float distance = (end - from).Magnitude();
        // A distance of 10 at speed 5 gives 2 s, after the 0.8 s delay. A speed of zero or less
        // gives a time of 0 instead of a division.
        const float time = me->speed > 0.0f ? distance / me->speed : 0.0f;
        SimpleTween::Move(self.Get(), from, end, time)
            .SetEase(me->ease)
            .SetDelay(kFlightDelay)
            .AddCompleteCallBack(done);
    });
    animSeq.Add(DestroyStep(self));
    animSeq.Start();
}

void RumBehavior::OnDestroy() {
    SimpleTween::Cancel(&gameObject(), false);
    animSeq.Break();
}

}  // namespace qv
