#pragma once
// A step of a sequence or parallel group: an action that is handed a done callback and calls it once
// it has finished (usually by passing it on as a tween's completion callback).

#include <functional>

namespace qv {

using TweenStep = std::function<void(std::function<void()> done)>;

}  // namespace qv
