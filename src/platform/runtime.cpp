/*
 * Drives a scene of game objects frame by frame: Step advances the clocks, then takes components,
 * routines, rendering, destruction and scene changes in turn. Destroy and LoadScene just record
 * requests, which FlushDestroyed and ApplyPendingScene carry out once the frame's component loops
 * are over. Objects go in two stages: TearDown runs the callbacks and marks them dead, then the
 * graveyards hold the memory until the next flush. Routines live in entries that ResumeRoutine
 * advances and RunRoutines sweeps away. A thread-local pointer set by CurrentRuntimeScope lets
 * code without a Runtime reference find the one at work.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/log.h"
#include "platform/memory_prefs.h"
#include "platform/physics2d.h"

namespace qv {

namespace {
// The runtimes alive on this thread, oldest first, and the one whose code runs now (see Current).
thread_local std::vector<Runtime*> tLive;
thread_local Runtime* tRunning = nullptr;

// Compares addresses without following rt, so it can be asked about a runtime that has already
// been destroyed.
bool IsLive(const Runtime* rt) {
    return std::find(tLive.begin(), tLive.end(), rt) != tLive.end();
}
}  // namespace

CurrentRuntimeScope::CurrentRuntimeScope(Runtime& rt) : previous_(tRunning) {
    tRunning = &rt;
}
CurrentRuntimeScope::~CurrentRuntimeScope() {
    tRunning = previous_;
}

// Entries are held by unique_ptr, so a reference to one survives routines_ growing while its
// routine runs. hasOwner tells a routine started without an owner from one whose owner is gone,
// since the Ref yields null for both.
struct Runtime::RoutineEntry {
    RoutineHandle id = 0;
    Routine::Handle handle;
    Ref<Component> owner;
    bool hasOwner = false;
    bool stopped = false;
    bool running = false;
};

Runtime::Runtime() {
    tLive.push_back(this);
    clock_.UseSystemTime();
}

Runtime::~Runtime() {
    // Has to come before the erase: CurrentOrNull ignores a runtime missing from tLive, so
    // OnDestroy callbacks would not find this one.
    TearDownAll();
    std::erase(tLive, this);
}

void Runtime::TearDownAll() {
    CurrentRuntimeScope current(*this);
    tearingDown_ = true;
    // Tear down in reverse creation order so OnDestroy still sees the other managers.
    while (!roots_.empty()) {
        GameObject* last = roots_.back().get();
        if (last->IsAlive()) {
            TearDown(last);
        }
        // The memory is kept until the loop has ended, so a later OnDestroy can still touch an
        // object that went earlier.
        graveyard_.push_back(std::move(roots_.back()));
        roots_.pop_back();
    }
    // Frames are destroyed while the objects' memory still exists, because destructors of a
    // coroutine's locals may reach into it.
    for (auto& r : routines_) {
        if (r->handle) r->handle.destroy();
    }
    routines_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    services_.Clear();
}

Runtime& Runtime::Current() {
    Runtime* rt = CurrentOrNull();
    if (!rt) throw std::logic_error("no runtime is running");
    return *rt;
}

Runtime* Runtime::CurrentOrNull() {
    // A scope outlived by its runtime (destroyed during its own frame) must not hand it out.
    if (tRunning && IsLive(tRunning)) return tRunning;
    return tLive.empty() ? nullptr : tLive.back();
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> obj(new GameObject(*this, std::move(name)));
    GameObject* raw = obj.get();
    // A dead parent counts as none: the new object becomes a root instead of joining a tree that
    // is about to be freed.
    if (parent && parent->IsAlive()) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return *raw;
}

void Runtime::Destroy(GameObject* obj, float delaySeconds) {
    if (!Exists(obj)) return;
    if (delaySeconds > 0.0f) {
        // Due in game time: at time 10 a delay of 2.5 gives 12.5, which takes longer in real
        // seconds when timeScale is below 1 and does not arrive while it is 0.
        delayedDestroy_.push_back({obj, time_.time + delaySeconds});
        return;
    }
    if (obj->destroying_) return;
    obj->destroying_ = true;
    pendingDestroy_.push_back(obj);
}

void Runtime::Destroy(Component* c) {
    if (!Exists(c) || c->destroying_) return;
    c->destroying_ = true;
    pendingDestroyComponents_.push_back(c);
}

void Runtime::DestroyImmediate(GameObject* obj) {
    if (!Exists(obj)) return;
    // There is no early exit for destroying_ here, because FlushDestroyed calls this for objects
    // that Destroy has already flagged.
    obj->destroying_ = true;
    TearDown(obj);
    DetachToGraveyard(obj);
}

void Runtime::DestroyImmediate(Component* c) {
    if (!Exists(c)) return;
    TearDownComponent(c);
    GameObject& owner = c->gameObject();
    auto& list = owner.components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves out before the erase; erasing a slot that still held the component
            // would free it while its own code may be on the call stack.
            componentGraveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

// OnDisable/OnDestroy for every component of the tree (children first), then everything is marked
// dead so no reference or look-up sees it again.
void Runtime::TearDown(GameObject* obj) {
    // Both loops go by index and read the size afresh, since OnDisable or OnDestroy may add
    // children or components and reallocate the vector.
    for (std::size_t i = 0; i < obj->children_.size(); ++i) {
        if (obj->children_[i]->IsAlive()) TearDown(obj->children_[i].get());
    }
    for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->IsAlive()) TearDownComponent(c);
    }
    obj->MarkDead();
}

void Runtime::TearDownComponent(Component* c) {
    CurrentRuntimeScope current(*this);
    c->destroying_ = true;
    // OnDisable answers an earlier OnEnable and OnDestroy an earlier Awake. The flag is cleared
    // before the call so that a nested teardown does not run OnDisable twice.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    // Must precede MarkDead: a Ref no longer yields a dead component, so the comparison in
    // StopRoutinesOf would match nothing.
    StopRoutinesOf(c);
    c->MarkDead();
}

void Runtime::DetachToGraveyard(GameObject* obj) {
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == obj) {
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            return;
        }
    }
}

void Runtime::KeepAlive(GameObject* obj) {
    if (!Exists(obj)) return;
    // The flag sits on the root because BuildScene checks roots alone; keeping a child therefore
    // keeps its whole tree.
    obj->Root()->keepAlive_ = true;
}

bool Runtime::IsKeptAlive(const GameObject* obj) const {
    if (!Exists(obj)) return false;
    const GameObject* g = obj;
    while (g->Parent()) g = g->Parent();
    return g->keepAlive_;
}

GameObject* Runtime::Find(const std::string& name) const {
    std::vector<GameObject*> stack;
    // Pushed in reverse so that the first root is popped first. With roots A (child A1) and B the
    // stack holds B, A; A is popped, A1 goes on top, and the visits run A, A1, B.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Skipping an inactive object skips its children too, even those whose own flag is active.
        if (!g->IsAlive() || !g->activeSelf_) continue;
        if (g->name_ == name) return g;
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// ---------------------------------------------------------------- components

void Runtime::RegisterComponent(Component* c) {
    components_.push_back(c);
}

void Runtime::RunAwakeAndEnable(Component* c) {
    CurrentRuntimeScope current(*this);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed its own component, which must then not be enabled.
        if (!c->IsAlive()) return;
    }
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject().ActiveInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void Runtime::RunStarts() {
    // The count is fixed before the loop, so a component registered by a Start waits for the next
    // frame. One that is inactive or disabled keeps started_ false and is tried again every frame.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i].Get();
        if (!c || c->started_ || c->destroying_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Runtime::RunUpdates() {
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i].Get();
        // A component created after RunStarts has had no Start yet, so its first Update waits for
        // the next frame.
        if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
        c->Update();
    }
}

// ---------------------------------------------------------------- routines

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // Stores a deadline, not a countdown: at game time 10, waiting 0.5 gives 10.5, and the routine
    // resumes in the first frame whose time has reached it.
    wait = RoutineWait::Of(RoutineWait::Kind::Seconds, Runtime::Current().GetTime().time + w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    // unscaledTime adds up steps that Step has clamped, so a long stall counts for at most
    // maximumDeltaTime.
    wait = RoutineWait::Of(RoutineWait::Kind::RealSeconds,
                           Runtime::Current().GetTime().unscaledTime + w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
    if (!child.Valid()) {
        wait = RoutineWait::Of(RoutineWait::Kind::Frame);
        return {};
    }
    // Release takes the frame away from child, whose destructor would otherwise destroy it. The
    // done flag is shared, so the parent can read it after the child's frame is freed.
    Handle h = child.Release();
    wait = RoutineWait::Of(RoutineWait::Kind::Child);
    wait.childDone = h.promise().done;
    pendingChild = h;
    return {};
}

RoutineHandle Runtime::StartRoutine(Routine routine, Component* owner) {
    if (!routine.Valid()) return 0;
    // A routine needs its owner's object to be active; a disabled component may still run one.
    if (owner && !owner->gameObject().ActiveInHierarchy()) {
        Log::Warn("routine not started: its owner '", owner->gameObject().Name(), "' is inactive");
        return 0;
    }
    auto e = std::make_unique<RoutineEntry>();
    // Ids count up from 1, which leaves 0 to mean that nothing was started.
    e->id = ++lastRoutine_;
    e->handle = routine.Release();
    e->owner = owner;
    e->hasOwner = owner != nullptr;
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    // A routine runs up to its first wait at once, so its first step happens in the caller's frame.
    ResumeRoutine(*raw);
    return raw->id;
}

void Runtime::ResumeRoutine(RoutineEntry& e) {
    e.running = true;
    // The old wait is cleared first; running on to the next co_await makes await_transform store
    // the new one that RunRoutines will test.
    e.handle.promise().wait = {};
    e.handle.resume();
    e.running = false;
    if (e.handle.done()) {
        e.stopped = true;
        return;
    }
    auto& p = e.handle.promise();
    if (p.pendingChild) {
        // The stored handle is type-erased and has no promise(); rebuilding it from its address
        // gives the typed handle an entry needs.
        Routine::Handle child = Routine::Handle::from_address(p.pendingChild.address());
        p.pendingChild = nullptr;
        auto ce = std::make_unique<RoutineEntry>();
        ce->id = ++lastRoutine_;
        ce->handle = child;
        // The child shares its parent's owner, so both stop when that component goes or its object
        // becomes inactive.
        ce->owner = e.owner;
        ce->hasOwner = e.hasOwner;
        RoutineEntry* raw = ce.get();
        routines_.push_back(std::move(ce));
        ResumeRoutine(*raw);
    }
}

void Runtime::StopRoutine(RoutineHandle h) {
    for (auto& r : routines_) {
        // Just a mark: the sweep in RunRoutines frees the frame, which lets a routine stop itself
        // while running.
        if (r->id == h) r->stopped = true;
    }
}

void Runtime::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_) {
        if (r->hasOwner && r->owner.Get() == owner) r->stopped = true;
    }
}

std::size_t Runtime::RoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r->stopped; }));
}

void Runtime::RunRoutines(bool endOfFrame) {
    // Routines added during this pass have already taken their first step, so they are left for
    // the next one.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.stopped) continue;
        if (e.hasOwner) {
            Component* c = e.owner.Get();
            if (!c || !c->gameObject().ActiveInHierarchy()) {
                e.stopped = true;
                continue;
            }
        }
        const RoutineWait& w = e.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::EndOfFrame:
                // Step makes two passes a frame, before and after rendering. This kind is served
                // in the second and the others in the first.
                ready = endOfFrame;
                break;
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::Frame:
                ready = !endOfFrame;
                break;
            case RoutineWait::Kind::Seconds:
                ready = !endOfFrame && time_.time >= w.until;
                break;
            case RoutineWait::Kind::RealSeconds:
                ready = !endOfFrame && time_.unscaledTime >= w.until;
                break;
            case RoutineWait::Kind::While:
                ready = !endOfFrame && !w.keepWaiting();
                break;
            case RoutineWait::Kind::Child:
                // A child's entry sits behind its parent's. If the child ends during this pass,
                // the parent has already been looked at and goes on a frame later.
                ready = !endOfFrame && *w.childDone;
                break;
        }
        if (ready) ResumeRoutine(*routines_[i]);
    }
    // Finished and stopped routines release their frames here, never while they run.
    auto it = std::remove_if(routines_.begin(), routines_.end(), [](const std::unique_ptr<RoutineEntry>& r) {
        if (!r->stopped || r->running) return false;
        if (r->handle) r->handle.destroy();
        return true;
    });
    routines_.erase(it, routines_.end());
}

// ---------------------------------------------------------------- frame

void Runtime::Step(float unscaledDt) {
    CurrentRuntimeScope current(*this);
    // With a maximum of 0.1, a stall of 2 seconds advances unscaled time by 0.1, and game time by
    // 0.05 at a timeScale of 0.5. A negative step becomes 0.
    float dt = std::clamp(unscaledDt, 0.0f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
    clock_.Advance(dt);

    input_.BeginFrame();
    RunStarts();
    if (physics_) physics_->Step(time_.deltaTime);
    RunUpdates();
    RunRoutines(false);
    if (renderHook_) renderHook_();
    RunRoutines(true);
    FlushDestroyed();
    RunPreparation();
    ApplyPendingScene();
}

void Runtime::RunPreparation() {
    if (!pendingAsync_ || prepared_ >= preparation_.size()) return;
    // One piece a frame: the frames keep coming (the loading bar moves), and a load takes the same
    // number of frames on every machine.
    if (preparation_[prepared_]) preparation_[prepared_]();
    ++prepared_;
    // Three pieces give 0.3, 0.6 and 0.9; the last tenth is added by ApplyPendingScene once the
    // scene is built.
    pendingAsync_->progress = 0.9f * static_cast<float>(prepared_) / static_cast<float>(preparation_.size());
}

void Runtime::FlushDestroyed() {
    // Destroy without a delay appends to pendingDestroy_ and leaves the list being iterated alone;
    // the loop below then destroys the object in this same flush.
    for (auto& d : delayedDestroy_) {
        if (d.obj && time_.time >= d.at) Destroy(d.obj.Get());
    }
    std::erase_if(delayedDestroy_, [&](const DelayedDestroy& d) { return !d.obj || d.obj->IsDestroying(); });

    // Destruction can request more destruction (OnDestroy of one object destroying another).
    while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
        // The queue is taken out first because callbacks may append to it while this batch is
        // processed. A moved-from vector has no guaranteed content, hence the clear.
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& c : comps) DestroyImmediate(c.Get());
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& o : objs) DestroyImmediate(o.Get());
    }
    graveyard_.clear();
    componentGraveyard_.clear();
    std::erase_if(components_, [](const Ref<Component>& r) { return !r; });
}

// ---------------------------------------------------------------- scenes

void Runtime::LoadScene(int buildIndex) {
    if (!scenes_.ByIndex(buildIndex)) {
        Log::Error("scene with build index ", buildIndex, " is not registered");
        return;
    }
    pendingScene_ = buildIndex;
}

void Runtime::LoadScene(const std::string& name) {
    if (const SceneDef* d = scenes_.ByName(name)) {
        pendingScene_ = d->buildIndex;
    } else {
        Log::Error("scene '", name, "' is not registered");
    }
}

std::shared_ptr<AsyncSceneLoad> Runtime::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->buildIndex = buildIndex;
    if (!scenes_.ByIndex(buildIndex)) {
        Log::Error("scene with build index ", buildIndex, " is not registered");
        // An unknown index yields a finished operation, so a caller polling isDone does not wait
        // for ever.
        op->isDone = true;
        op->progress = 1.0f;
        return op;
    }
    const SceneDef* def = scenes_.ByIndex(buildIndex);
    preparation_ = def->prepare ? def->prepare(*this) : std::vector<std::function<void()>>{};
    prepared_ = 0;
    op->progress = preparation_.empty() ? 0.9f : 0.0f;
    pendingAsync_ = op;
    return op;
}

void Runtime::LoadSceneNow(int buildIndex) {
    CurrentRuntimeScope current(*this);
    pendingScene_ = buildIndex;
    ApplyPendingScene();
}

std::string Runtime::ActiveSceneName() const {
    const SceneDef* d = scenes_.ByIndex(activeScene_);
    return d ? d->name : std::string();
}

void Runtime::ApplyPendingScene() {
    int index = pendingScene_;
    // A direct LoadScene request goes ahead of a background load and does not wait for its
    // preparation.
    if (index < 0 && pendingAsync_ && pendingAsync_->allowSceneActivation) {
        // Activation waits for the preparation: the scene then finds its pictures painted.
        if (prepared_ < preparation_.size()) return;
        index = pendingAsync_->buildIndex;
    }
    if (index < 0) return;
    // Requests are cleared before building, so a scene change asked for by the new scene's own
    // code is kept for a later call.
    pendingScene_ = -1;
    auto async = std::move(pendingAsync_);
    pendingAsync_.reset();
    preparation_.clear();
    prepared_ = 0;
    BuildScene(index);
    if (async) {
        async->progress = 1.0f;
        async->isDone = true;
    }
}

void Runtime::BuildScene(int index) {
    const SceneDef* def = scenes_.ByIndex(index);
    if (!def) return;
    // Collected first because DestroyImmediate removes entries from roots_. The pointers stay
    // valid, as the graveyard holds the memory until the flush.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_) {
        if (r->IsAlive() && !r->keepAlive_) doomed.push_back(r.get());
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) DestroyImmediate(*it);
    FlushDestroyed();
    // Set between teardown and build: OnDestroy callbacks still see the old index, and the build
    // function sees the new one.
    activeScene_ = index;
    Log::Debug("scene loaded: ", def->name, " (", index, ")");
    def->build(*this);
}

// ---------------------------------------------------------------- services

PrefsStore& Runtime::Prefs() {
    if (!prefs_) prefs_ = std::make_unique<MemoryPrefs>();
    return *prefs_;
}

void Runtime::SetPrefs(std::unique_ptr<PrefsStore> store) {
    // Replaces the old store, so references obtained from Prefs() before this dangle. After a null
    // store the next Prefs() call makes an in-memory one.
    prefs_ = std::move(store);
}

Physics2D& Runtime::Physics() {
    // Made on first use; until then Step skips physics altogether.
    if (!physics_) physics_ = std::make_unique<Physics2D>(*this);
    return *physics_;
}

// ---------------------------------------------------------------- registry

void SceneRegistry::Register(int buildIndex, std::string name, std::function<void(Runtime&)> build) {
    // Registering an index again replaces its scene and drops its preparation, so SetPreparation
    // has to follow Register.
    std::erase_if(defs_, [&](const SceneDef& d) { return d.buildIndex == buildIndex; });
    defs_.push_back({buildIndex, std::move(name), std::move(build), {}});
}

void SceneRegistry::SetPreparation(int buildIndex, ScenePreparation prepare) {
    for (auto& d : defs_) {
        if (d.buildIndex == buildIndex) d.prepare = std::move(prepare);
    }
}

const SceneDef* SceneRegistry::ByIndex(int buildIndex) const {
    for (auto& d : defs_) {
        if (d.buildIndex == buildIndex) return &d;
    }
    return nullptr;
}

const SceneDef* SceneRegistry::ByName(const std::string& name) const {
    for (auto& d : defs_) {
        // Names need not be unique; the first match in defs_ wins.
        if (d.name == name) return &d;
    }
    return nullptr;
}

}  // namespace qv
