#pragma once
// Sequence steps shared by the special objects: a scale tween of their own object and the end of
// their life.

#include "platform/math.h"
#include "platform/object_ref.h"
#include "toolkit/tween/ease_anim.h"
#include "toolkit/tween/tween_step.h"

namespace qv {

class GameObject;

// Sets the object's local scale on all three axes from `from` to `to` (x of each) over `time`.
TweenStep ScaleStep(Ref<GameObject> object, float from, float to, float time,
                    EaseAnim ease = EaseAnim::EaseLinear);
// Destroys the object (the sequence ends with it).
TweenStep DestroyStep(Ref<GameObject> object);

}  // namespace qv
