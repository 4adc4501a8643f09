#include "toolkit/tween/tween_seq.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "toolkit/tween/once.h"

namespace qv {

namespace {

// A cycled sequence whose steps all finish at once would start its next pass inside the previous
// one for ever; past this many nested passes it is stopped instead of overflowing the stack.
constexpr int kMaxNestedPasses = 64;

}  // namespace

struct TweenSeq::State {
    struct Entry {
        StepId id;
        TweenStep step;
    };
    using Continuation = std::shared_ptr<const std::function<void()>>;

    std::vector<Entry> seqL;
    std::vector<Continuation> callBackL;
    std::function<void()> fullComplete;
    std::function<void()> complCallBack;
    bool breakSeq = false;
    bool isComplete = false;
    // Renewed by every start: done calls left over from an earlier run do nothing.
    unsigned run = 0;
    int nestedPasses = 0;
    StepId lastStep = 0;

    bool Live(unsigned r) const { return !breakSeq && run == r; }
};

namespace {

template <class S>
void BreakState(S& s) {
    s.breakSeq = true;
    s.seqL.clear();
    s.callBackL.clear();
    s.isComplete = true;
}

template <class S>
void RunContinuation(const std::shared_ptr<S>& s, std::size_t k) {
    if (k >= s->callBackL.size()) return;
    auto continuation = s->callBackL[k];  // kept alive even if the list is emptied meanwhile
    (*continuation)();
}

template <class S>
void Finish(const std::shared_ptr<S>& s, unsigned run) {
    if (!s->Live(run)) return;
    if (auto full = s->fullComplete) full();
    if (!s->Live(run) || !s->complCallBack) return;
    auto callback = s->complCallBack;
    callback();
}

// Continuation 0 runs the last step and then finishes; continuation k runs step n-1-k and then
// continuation k-1, so running the last continuation walks the steps in order.
template <class S>
void CreateCB(const std::shared_ptr<S>& s) {
    if (s->breakSeq) return;
    s->callBackL.clear();
    std::size_t n = s->seqL.size();
    std::weak_ptr<S> weak = s;
    unsigned run = s->run;
    for (std::size_t k = 0; k < n; ++k) {
        TweenStep step = s->seqL[n - 1 - k].step;
        auto continuation = [weak, run, step, k] {
            auto self = weak.lock();
            if (!self || !self->Live(run) || !step) return;
            step(CallOnce([self, run, k] {
                if (!self->Live(run)) return;
                if (k == 0) {
                    Finish(self, run);
                } else {
                    RunContinuation(self, k - 1);
                }
            }));
        };
        s->callBackL.push_back(std::make_shared<const std::function<void()>>(std::move(continuation)));
    }
}

}  // namespace

TweenSeq::TweenSeq() : state_(std::make_shared<State>()) {}

TweenSeq::StepId TweenSeq::Add(TweenStep step) {
    StepId id = ++state_->lastStep;
    state_->seqL.push_back({id, std::move(step)});
    return id;
}

void TweenSeq::Remove(StepId step) {
    auto& list = state_->seqL;
    auto it = std::find_if(list.begin(), list.end(), [step](const State::Entry& e) { return e.id == step; });
    if (it != list.end()) list.erase(it);
}

void TweenSeq::Clear() {
    state_->seqL.clear();
    state_->callBackL.clear();
}

void TweenSeq::OnComplete(std::function<void()> callback) {
    state_->complCallBack = std::move(callback);
}

void TweenSeq::Start() {
    std::shared_ptr<State> s = state_;
    s->breakSeq = false;
    s->isComplete = false;
    ++s->run;
    std::weak_ptr<State> weak = s;
    s->fullComplete = [weak] {
        if (auto self = weak.lock()) self->isComplete = true;
    };
    if (s->seqL.empty()) {
        Finish(s, s->run);
        return;
    }
    CreateCB(s);
    if (!s->breakSeq && !s->callBackL.empty()) RunContinuation(s, s->callBackL.size() - 1);
}

void TweenSeq::StartCycle() {
    std::shared_ptr<State> s = state_;
    ++s->run;
    CreateCB(s);
    std::weak_ptr<State> weak = s;
    unsigned run = s->run;
    s->fullComplete = [weak, run] {
        auto self = weak.lock();
        if (!self || !self->Live(run) || self->callBackL.empty()) return;
        if (self->nestedPasses >= kMaxNestedPasses) {
            Log::Error("TweenSeq: a cycled sequence whose steps all finish at once never yields; stopped");
            BreakState(*self);
            return;
        }
        ++self->nestedPasses;
        RunContinuation(self, self->callBackL.size() - 1);
        --self->nestedPasses;
    };
    if (!s->callBackL.empty()) RunContinuation(s, s->callBackL.size() - 1);
}

void TweenSeq::Break() {
    BreakState(*state_);
}

bool TweenSeq::IsComplete() const {
    return state_->isComplete;
}

int TweenSeq::StepCount() const {
    return static_cast<int>(state_->seqL.size());
}

}  // namespace qv
