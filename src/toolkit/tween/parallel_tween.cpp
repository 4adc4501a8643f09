/*
 * Runs a group of steps side by side and counts their done calls in a shared state, which the
 * callbacks hold too, so the group may be destroyed while its steps are still running.
 */
#include "toolkit/tween/parallel_tween.h"

#include <utility>
#include <vector>

#include "toolkit/tween/once.h"

namespace qv {

struct ParallelTween::State {
    std::vector<TweenStep> seqL;
    int count = 0;
    int ended = 0;
};

ParallelTween::ParallelTween() : state_(std::make_shared<State>()) {}

void ParallelTween::Add(TweenStep step) {
    state_->seqL.push_back(std::move(step));
    ++state_->count;
}

void ParallelTween::Start(std::function<void()> completeAction) {
    std::shared_ptr<State> s = state_;
    if (s->seqL.empty()) {
        if (completeAction) completeAction();
        return;
    }
    auto action = std::make_shared<std::function<void()>>(std::move(completeAction));
    // Each step counts once, however often it calls its done.
    std::size_t n = s->seqL.size();
    for (std::size_t i = 0; i < n && i < s->seqL.size(); ++i) {
        // Copied because a step may call Add on this group while it runs, and the growing vector
        // could move the stored function away under it.
        TweenStep step = s->seqL[i];
        if (!step) continue;
        step(CallOnce([s, action] {
            ++s->ended;
            if (s->ended == s->count && *action) (*action)();
        }));
    }
}

int ParallelTween::Count() const {
    return state_->count;
}

}  // namespace qv
