#pragma once
// A sequence of steps run one after another: each step starts inside the previous step's done call.
// A TweenSeq is a handle: copies share one sequence, and a running sequence stays alive while any
// of its steps may still call done, even when every handle is gone.

#include <functional>
#include <memory>

#include "toolkit/tween/tween_step.h"

namespace qv {

class TweenSeq {
public:
    // Names one added step for Remove.
    using StepId = int;

    TweenSeq();

    StepId Add(TweenStep step);
    // Removes that step if it is still in the sequence.
    void Remove(StepId step);
    // Removes every step and every prepared continuation.
    void Clear();
    // Replaces the completion callback.
    void OnComplete(std::function<void()> callback);

    // Runs the steps once; with no steps the sequence completes inside Start.
    void Start();
    // Runs the steps over and over, the completion callback after each pass, until Break.
    void StartCycle();
    // Stops the sequence: steps still running end without effect and no completion is reported.
    void Break();
    bool IsComplete() const;
    int StepCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace qv
