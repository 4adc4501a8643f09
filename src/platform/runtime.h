#pragma once
// The runtime: owns the scene objects, runs the frame loop in a fixed order, schedules routines,
// performs deferred destruction and scene changes, and holds time, clock, random source, input,
// screen, preference store and physics.
//
// Frame order: input -> Start of new components -> physics -> Update -> routines -> render ->
// end-of-frame waits -> deferred destruction -> one piece of a pending scene's preparation ->
// pending scene load.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/scene_registry.h"
#include "platform/screen.h"
#include "platform/service_registry.h"
#include "platform/time_state.h"

namespace qv {

class Physics2D;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the static facades (Time, PlayerPrefs, Rnd, ...) and the services' Instance()
    // talk to: while a runtime runs a frame, builds a scene or calls a component's Awake, OnEnable,
    // OnDisable or OnDestroy, that runtime; otherwise the newest one alive. Never a destroyed one.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // --- objects ---
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame (or after delaySeconds of game time).
    void Destroy(GameObject* obj, float delaySeconds = 0.0f);
    void Destroy(Component* c);
    // Gone at once: OnDestroy runs, look-ups and references no longer see it; the memory itself
    // is released at the end of the frame, so a caller inside the destroyed object stays safe.
    void DestroyImmediate(GameObject* obj);
    void DestroyImmediate(Component* c);
    // Keeps the object's root alive across scene loads.
    void KeepAlive(GameObject* obj);
    bool IsKeptAlive(const GameObject* obj) const;

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // First active object with this name, searching every tree depth first.
    GameObject* Find(const std::string& name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // --- scenes ---
    SceneRegistry& Scenes() { return scenes_; }
    // Replaces the current scene at the end of this frame; everything not kept alive is destroyed.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    // Builds the scene in the background of the frame loop and activates it only when allowed.
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int buildIndex);
    // Loads the scene now (start-up and tests).
    void LoadSceneNow(int buildIndex);
    int ActiveSceneIndex() const { return activeScene_; }
    std::string ActiveSceneName() const;
    // Another scene has been asked for and has not replaced the active one yet.
    bool SceneChangePending() const { return pendingScene_ >= 0 || pendingAsync_ != nullptr; }

    // --- frame ---
    // One whole frame with the given real elapsed seconds.
    void Step(float unscaledDt);
    // Called in the render slot of the frame (set by the window back end).
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

    RoutineHandle StartRoutine(Routine routine, Component* owner);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component* owner);
    std::size_t RoutineCount() const;

    // --- services ---
    // This runtime's services by type (see ServiceRegistry), emptied when the runtime goes.
    template <class T>
    void Set(T* service) {
        services_.Set<T>(service);
    }
    template <class T>
    T* Find() const {
        return services_.Find<T>();
    }
    ServiceRegistry& Services() { return services_; }

    TimeState& GetTime() { return time_; }
    const TimeState& GetTime() const { return time_; }
    WallClock& Clock() { return clock_; }
    Random& Rng() { return random_; }
    Input& GetInput() { return input_; }
    Screen& GetScreen() { return screen_; }
    PrefsStore& Prefs();
    void SetPrefs(std::unique_ptr<PrefsStore> store);
    Physics2D& Physics();
    bool HasPhysics() const { return physics_ != nullptr; }

    // A program-wide request to stop the frame loop (quit button, window close).
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // True while the runtime destroys everything it holds: other objects may already be gone.
    bool TearingDown() const { return tearingDown_; }

private:
    friend class GameObject;
    friend class Component;
    struct RoutineEntry;
    struct DelayedDestroy {
        Ref<GameObject> obj;
        double at;
    };

    void RegisterComponent(Component* c);
    void RunAwakeAndEnable(Component* c);
    void RunStarts();
    void RunUpdates();
    void RunRoutines(bool endOfFrame);
    void ResumeRoutine(RoutineEntry& e);
    void FlushDestroyed();
    void TearDownAll();
    void TearDown(GameObject* obj);
    void TearDownComponent(Component* c);
    void DetachToGraveyard(GameObject* obj);
    void ApplyPendingScene();
    void RunPreparation();
    void BuildScene(int index);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> components_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineHandle lastRoutine_ = 0;

    SceneRegistry scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    std::shared_ptr<AsyncSceneLoad> pendingAsync_;
    // The pending background load's preparation and how much of it is done.
    std::vector<std::function<void()>> preparation_;
    std::size_t prepared_ = 0;

    TimeState time_;
    WallClock clock_;
    Random random_;
    Input input_;
    Screen screen_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Physics2D> physics_;
    std::function<void()> renderHook_;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    ServiceRegistry services_;
};

// While alive, makes rt the current runtime (see Runtime::Current), then restores the previous one.
class CurrentRuntimeScope {
public:
    explicit CurrentRuntimeScope(Runtime& rt);
    ~CurrentRuntimeScope();
    CurrentRuntimeScope(const CurrentRuntimeScope&) = delete;
    CurrentRuntimeScope& operator=(const CurrentRuntimeScope&) = delete;

private:
    Runtime* previous_;
};

// The T of the current runtime, or nullptr (also when no runtime is alive).
template <class T>
T* CurrentService() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->Find<T>() : nullptr;
}

// The T that the current runtime keeps one of (ServiceRegistry::Get). While no runtime is alive
// (a test's set-up before it makes one), a copy apart from every runtime.
template <class T>
T& CurrentState() {
    if (Runtime* rt = Runtime::CurrentOrNull()) return rt->Services().Get<T>();
    static T detached;
    return detached;
}

// For a component that its runtime keeps one of: registers self unless another is registered and
// staying; one already being destroyed gives way at once. False when self is the second copy.
template <class T>
bool ClaimUnlessLeaving(T* self) {
    ServiceRegistry& services = self->GetRuntime().Services();
    T* current = services.template Find<T>();
    if (current && current != self && !current->gameObject().IsDestroying()) return false;
    services.Set(self);
    return true;
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (auto& r : roots_) {
        if (!r->IsAlive()) continue;
        if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& r : roots_) {
        if (!r->IsAlive()) continue;
        auto part = r->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace qv
