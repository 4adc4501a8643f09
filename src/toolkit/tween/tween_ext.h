#pragma once
// Two conveniences on top of SimpleTween: an action after a delay and a colour fade. Both are plain
// tweens of their owner, so cancelling the owner's tweens cancels them too.

#include <functional>

#include "platform/game_object.h"
#include "platform/math.h"
#include "toolkit/tween/simple_tween_object.h"

namespace qv::TweenExt {

// Runs completeCallBack in the first frame pass in which delay seconds have passed.
SimpleTweenObject& DelayAction(GameObject* owner, float delay, std::function<void()> completeCallBack);

// Reports the colour mixed from start to end over tweenTime seconds, after delayTime.
SimpleTweenObject& TweenColor(GameObject* owner, Color start, Color end, float tweenTime, float delayTime,
                              std::function<void(Color)> onUpdate, std::function<void()> completeCallBack);

}  // namespace qv::TweenExt
