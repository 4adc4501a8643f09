/*
 * Plays the fish's short life as one sequence: two scale pulses, a swim along a randomly picked
 * path, then its own destruction. Start prepares all the steps, and each refers to the object
 * through a Ref, since it may be gone when the step runs. OnDestroy stops whatever is still
 * playing.
 */
#include "levelplay/behaviours/fish_behavior.h"

#include "levelplay/behaviours/scale_pulse.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "toolkit/geometry/poly_line.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

void FishBehavior::Start() {
    GameObject& g = gameObject();
    // The marker takes the position before SetLocalPosition moves the fish onto its parent's
    // origin, so the path is laid out from where the object first stood.
    GameObject& reference = GetRuntime().CreateObject("FishPathStart");
    reference.SetPosition(g.Position());
    rel = &reference;
    g.SetLocalPosition({});
    const float s = g.LocalScale().x;
    Ref<GameObject> self(&g);
    animSeq.Add(ScaleStep(self, s, kPulseScale * s, kPulseSeconds));
    animSeq.Add(ScaleStep(self, kPulseScale * s, s, kPulseSeconds));

    std::shared_ptr<const PolyLine> path;
    if (!pathes.empty())
        path = pathes[static_cast<std::size_t>(Rnd::Range(0, static_cast<int>(pathes.size())))];
    // Path and speed are copied now, so changing them on the component later does not affect this
    // swim.
    const float swimSpeed = speed;
    Ref<GameObject> start = rel;
    animSeq.Add([self, start, path, swimSpeed](std::function<void()> done) {
        if (!path || !self || !start || swimSpeed <= 0.0f) {
            done();
            return;
        }
        // A path 10 units long at speed 5 takes 2 s; the check above keeps a zero speed out of the
        // division.
        const float length = path->Length();
        SimpleTween::Value(self.Get(), 0.0f, length, length / swimSpeed)
            .SetEase(EaseAnim::EaseInOutSine)
            .SetOnUpdate([self, start, path](float d) {
                if (!self || !start) return;
                Vector2 p = path->GetPolyLinePosition(d);
                Vector3 origin = start->Position();
                self->SetPosition({origin.x + p.x, origin.y + p.y, origin.z});
            })
            .AddCompleteCallBack(done);
    });
    animSeq.Add(DestroyStep(self));
    animSeq.Start();
}

void FishBehavior::OnDestroy() {
    SimpleTween::Cancel(&gameObject(), false);
    animSeq.Break();
    // The marker is a separate object made in Start, so it has to be destroyed explicitly.
    if (rel) GetRuntime().Destroy(rel.Get());
}

}  // namespace qv
