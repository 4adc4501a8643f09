#pragma once
// A parallel group: all steps start at once, and the completion runs when every step has called
// done. A group is used once (its done count is never reset). Copies share one group.

#include <functional>
#include <memory>

#include "toolkit/tween/tween_step.h"

namespace qv {

class ParallelTween {
public:
    ParallelTween();

    void Add(TweenStep step);
    // With no steps completeAction runs at once; when every step finishes at once it runs before
    // Start returns.
    void Start(std::function<void()> completeAction);
    int Count() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace qv
