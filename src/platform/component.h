#pragma once
// Behaviour attached to a scene object. The runtime calls Awake when the component is added (or
// first activated), OnEnable/OnDisable when it becomes (in)active, Start before its first Update,
// Update once a frame while enabled and active, and OnDestroy when it or its object is destroyed.

#include "platform/object_ref.h"
#include "platform/routine.h"

namespace qv {

class GameObject;
class Runtime;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Runtime& GetRuntime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active with all its parents.
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }

    // Routines run by the runtime until they finish or this component goes away or goes inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not since
    bool destroying_ = false;
};

}  // namespace qv
