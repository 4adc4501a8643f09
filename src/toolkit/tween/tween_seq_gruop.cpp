/*
 * Chains sequences: Start rewires their completion callbacks on each call, so that each but the
 * last starts the next and the last reports the chain's completion, and then starts the first.
 */
#include "toolkit/tween/tween_seq_gruop.h"

#include <utility>
#include <vector>

namespace qv {

namespace {

// Held apart from the sequences so that the last sequence can reach it without a reference cycle.
struct GroupCompletion {
    std::function<void()> fullComplete;
    std::function<void()> complCallBack;
};

}  // namespace

struct TweenSeqGruop::State {
    std::vector<TweenSeq> tSqL;
    std::shared_ptr<GroupCompletion> completion = std::make_shared<GroupCompletion>();
};

TweenSeqGruop::TweenSeqGruop() : state_(std::make_shared<State>()) {}

void TweenSeqGruop::Add(TweenSeq sequence) {
    state_->tSqL.push_back(std::move(sequence));
}

void TweenSeqGruop::OnComplete(std::function<void()> callback) {
    state_->completion->complCallBack = std::move(callback);
}

void TweenSeqGruop::Start() {
    auto& list = state_->tSqL;
    if (list.empty()) return;
    for (std::size_t k = 0; k + 1 < list.size(); ++k) {
        // The captured handle shares its sequence's state, so that sequence stays alive for this
        // callback.
        list[k].OnComplete([next = list[k + 1]]() mutable { next.Start(); });
    }
    list.back().OnComplete([completion = state_->completion] {
        if (auto full = completion->fullComplete) full();
        if (auto callback = completion->complCallBack) callback();
    });
    // A handle of its own, because a callback run inside Start may add to the list and move its
    // elements.
    TweenSeq first = list.front();
    first.Start();
}

}  // namespace qv
