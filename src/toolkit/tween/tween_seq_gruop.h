#pragma once
// A chain of sequences: each starts when the previous one completes. Starting the chain takes over
// the completion callbacks of its sequences. Copies share one chain.

#include <functional>
#include <memory>

#include "toolkit/tween/tween_seq.h"

namespace qv {

class TweenSeqGruop {
public:
    TweenSeqGruop();

    void Add(TweenSeq sequence);
    void OnComplete(std::function<void()> callback);
    // With no sequences nothing happens and no completion is ever reported.
    void Start();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace qv
