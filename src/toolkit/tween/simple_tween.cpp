#include "toolkit/tween/simple_tween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/log.h"
#include "platform/runtime.h"

namespace qv {

namespace {

// Each runtime has its own pool and runner (an owned service), so tweens of two runtimes never
// meet, and a runtime's pool goes with it.
struct PoolState {
    // The live pool and the runner that steps it.
    std::shared_ptr<SimpleTween::TweenList> pool;
    Ref<SimpleTween> instance;
    // Every entry below this index is busy (a lower bound; the search for a free entry starts here).
    int freeHint = 0;
    // Entries and pools taken away while callbacks may still run inside them; released once no
    // callback is running.
    std::vector<std::unique_ptr<SimpleTweenObject>> removedEntries;
    std::vector<std::shared_ptr<SimpleTween::TweenList>> retiredPools;
    // Callbacks running now (nested): nothing is released while one runs.
    int callbackDepth = 0;
    int lastID = 1;
    bool warnedNoRuntime = false;

    int NextID() {
        lastID = lastID == std::numeric_limits<int>::max() ? 1 : lastID;
        return ++lastID;
    }
};

PoolState& State() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) {
        // Tweens made with no runtime alive never advance; they wait here, apart from every runtime.
        static PoolState detached;
        return detached;
    }
    std::shared_ptr<PoolState> state = rt->Services().FindOwned<PoolState>();
    if (!state) {
        state = std::make_shared<PoolState>();
        rt->Services().SetOwned(state);
    }
    return *state;
}

}  // namespace

void SimpleTween::EnterCallbacks() {
    ++State().callbackDepth;
}
void SimpleTween::LeaveCallbacks() {
    --State().callbackDepth;
}

// ---------------------------------------------------------------- runner

void SimpleTween::Create() {
    PoolState& s = State();
    if (s.instance) return;
    RetirePool();
    s.pool = std::make_shared<TweenList>();
    s.freeHint = 0;
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) {
        if (!s.warnedNoRuntime) Log::Error("SimpleTween: no runtime is running, so tweens will not advance");
        s.warnedNoRuntime = true;
        return;
    }
    GameObject& holder = rt->CreateObject("SimpleTween");
    s.instance = holder.AddComponent<SimpleTween>();
    rt->KeepAlive(&holder);
    ReleaseRetiredIfIdle();
}

SimpleTween* SimpleTween::Instance() {
    return State().instance.Get();
}

int SimpleTween::PoolCount() {
    TweenList* pool = LivePool();
    return pool ? static_cast<int>(pool->size()) : 0;
}

SimpleTween::TweenList* SimpleTween::LivePool() {
    PoolState& s = State();
    return s.instance ? s.pool.get() : nullptr;
}

void SimpleTween::RetirePool() {
    PoolState& s = State();
    if (s.pool) s.retiredPools.push_back(std::move(s.pool));
    s.pool.reset();
    s.freeHint = 0;
}

void SimpleTween::ReleaseRetiredIfIdle() {
    PoolState& s = State();
    if (s.callbackDepth > 0) return;
    // Moved out first: destroying old callbacks may call back into the pool.
    auto entries = std::move(s.removedEntries);
    auto pools = std::move(s.retiredPools);
    s.removedEntries.clear();
    s.retiredPools.clear();
}

void SimpleTween::NoteFree(int poolIndex) {
    PoolState& s = State();
    s.freeHint = std::min(s.freeHint, std::max(0, poolIndex));
}

void SimpleTween::EraseAt(TweenList& pool, int index) {
    pool.erase(pool.begin() + index);
    for (int i = index; i < static_cast<int>(pool.size()); ++i) pool[i]->poolIndex_ = i;
    PoolState& s = State();
    s.freeHint = std::min(s.freeHint, index);
}

void SimpleTween::OnDestroy() {
    PoolState& s = State();
    if (s.instance.Get() != this) return;
    // The next Create starts over with a new runner and an empty pool.
    RetirePool();
    s.instance.Reset();
    ReleaseRetiredIfIdle();
}

// The frame pass. Entries appended by callbacks wait for the next pass; an entry freed and reused
// further down the pool during the pass is stepped in it.
void SimpleTween::Update() {
    PoolState& s = State();
    if (s.instance.Get() != this || !s.pool) return;
    std::shared_ptr<TweenList> keep = s.pool;
    TweenList& pool = *keep;
    length = static_cast<int>(pool.size());
    if (length == 0) return;
    float dt = GetRuntime().GetTime().deltaTime;
    freeInd = -1;
    ++s.callbackDepth;
    for (int i = 0; i < length && i < static_cast<int>(pool.size()); ++i) {
        SimpleTweenObject* entry = pool[i].get();
        if (!entry->isFree_) entry->Update(dt);
        if (i < static_cast<int>(pool.size()) && pool[i]->isFree_) freeInd = i;
    }
    --s.callbackDepth;
    // An entry found free may have been handed to a new tween later in the pass; only a still idle
    // one is dropped.
    if (length > kKeptEntries && freeInd >= 0 && freeInd < static_cast<int>(pool.size())) {
        SimpleTweenObject& last = *pool[freeInd];
        if (last.isFree_ && !last.executing_) EraseAt(pool, freeInd);
    }
    ReleaseRetiredIfIdle();
}

// ---------------------------------------------------------------- starting

SimpleTweenObject& SimpleTween::GetEntry(GameObject* owner, SimpleTweenObject::STT kind, float time) {
    Create();
    PoolState& s = State();
    TweenList& pool = *s.pool;
    int n = static_cast<int>(pool.size());
    for (int i = std::min(s.freeHint, n); i < n; ++i) {
        SimpleTweenObject& e = *pool[i];
        if (e.isFree_ && !e.executing_) {
            s.freeHint = i + 1;
            e.Rebuild(owner, kind, time, s.NextID());
            return e;
        }
    }
    s.freeHint = n + 1;
    pool.push_back(std::make_unique<SimpleTweenObject>());
    SimpleTweenObject& e = *pool.back();
    e.poolIndex_ = n;
    e.Rebuild(owner, kind, time, s.NextID());
    return e;
}

SimpleTweenObject& SimpleTween::Value(GameObject* owner, float start, float end, float time) {
    SimpleTweenObject& e = GetEntry(owner, SimpleTweenObject::STT::FloatTween, time);
    e.startValue = start;
    e.endValue = end;
    e.currValue = start;
    e.dValue = end - start;
    return e;
}

namespace {

void SetPositions(SimpleTweenObject& e, Vector3 startPosition, Vector3 endPosition) {
    e.startPosition = startPosition;
    e.endPosition = endPosition;
    e.currPosition = startPosition;
    e.dPosition = endPosition - startPosition;
}

}  // namespace

SimpleTweenObject& SimpleTween::Value(GameObject* owner, Vector3 startPosition, Vector3 endPosition,
                                      float time) {
    SimpleTweenObject& e = GetEntry(owner, SimpleTweenObject::STT::Vector3Tween, time);
    SetPositions(e, startPosition, endPosition);
    return e;
}

SimpleTweenObject& SimpleTween::Move(GameObject* owner, Vector3 startPosition, Vector3 endPosition,
                                     float time) {
    SimpleTweenObject& e = GetEntry(owner, SimpleTweenObject::STT::Vector3TweenMove, time);
    SetPositions(e, startPosition, endPosition);
    return e;
}

// ---------------------------------------------------------------- cancelling

// The matching entries are collected first, each with the ID of its current use: callbacks of one
// cancel may start tweens, and an entry handed to such a new tween is no longer the one we meant.
template <class Match, class Act>
void SimpleTween::CancelWhere(Match matches, Act cancel) {
    TweenList* pool = LivePool();
    if (!pool) return;
    std::shared_ptr<TweenList> keep = State().pool;
    std::vector<std::pair<SimpleTweenObject*, int>> found;
    for (auto& e : *pool) {
        if (!e->isFree_ && matches(*e)) found.emplace_back(e.get(), e->id_);
    }
    EnterCallbacks();
    for (auto& [entry, id] : found) {
        if (entry->id_ == id) cancel(*entry);
    }
    LeaveCallbacks();
    ReleaseRetiredIfIdle();
}

namespace {

auto OwnedBy(GameObject* owner) {
    return [owner](const SimpleTweenObject& e) { return e.gameObject.Get() == owner; };
}

}  // namespace

void SimpleTween::Cancel(GameObject* owner, bool onComplete) {
    Cancel(owner, onComplete, CancelCondition::AsIs);
}

void SimpleTween::Cancel(GameObject* owner, bool onComplete, CancelCondition cancelCondition) {
    if (!Exists(owner)) return;
    CancelWhere(OwnedBy(owner), [&](SimpleTweenObject& e) { e.Cancel(onComplete, cancelCondition); });
}

void SimpleTween::Cancel(GameObject* owner, bool onComplete, float val) {
    if (!Exists(owner)) return;
    CancelWhere(OwnedBy(owner), [&](SimpleTweenObject& e) { e.Cancel(onComplete, val); });
}

void SimpleTween::Cancel(GameObject* owner, bool onComplete, Vector3 val) {
    if (!Exists(owner)) return;
    CancelWhere(OwnedBy(owner), [&](SimpleTweenObject& e) { e.Cancel(onComplete, val); });
}

void SimpleTween::Cancel(int id, bool onComplete) {
    Cancel(id, onComplete, CancelCondition::AsIs);
}

void SimpleTween::Cancel(int id, bool onComplete, CancelCondition cancelCondition) {
    CancelWhere([id](const SimpleTweenObject& e) { return e.ID() == id; },
                [&](SimpleTweenObject& e) { e.Cancel(onComplete, cancelCondition); });
}

void SimpleTween::ForceCancelAll() {
    CancelWhere([](const SimpleTweenObject&) { return true; },
                [](SimpleTweenObject& e) { e.Cancel(false, CancelCondition::AsIs); });
}

void SimpleTween::Remove(int id) {
    TweenList* pool = LivePool();
    if (!pool) return;
    for (int i = static_cast<int>(pool->size()) - 1; i >= 0; --i) {
        if ((*pool)[i]->id_ != id) continue;
        State().removedEntries.push_back(std::move((*pool)[i]));
        EraseAt(*pool, i);
        break;
    }
    ReleaseRetiredIfIdle();
}

}  // namespace qv
