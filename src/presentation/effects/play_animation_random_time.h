#pragma once
// Plays one animation state now and then: first after a random wait, then again after every play
// with a random pause between, as long as the object lives (an idle blink, a shine on a button).
// Without an animation controller on the object the waits still run and nothing plays.

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

namespace qv {

class IAnimationController;

class PlayAnimationRandomTime final : public Component {
public:
    float firstPlayMinTime = 0.0f;
    float firstPlayMaxTime = 0.0f;
    float minTimeSpan = 0.0f;
    float maxTimeSpan = 0.0f;
    std::string stateName;
    int layerIndex = 0;

    // Game time of the last pause or play, for tests and tools.
    double LastChangeTime() const { return lastChange_; }
    int PlayCount() const { return plays_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine Run();
    IAnimationController* Controller() const;
    void Pause();
    float PlayOnce();

    Ref<Component> controllerOwner_;
    double lastChange_ = 0.0;
    int plays_ = 0;
};

}  // namespace qv
