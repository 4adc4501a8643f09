#pragma once
// Loads a scene through the scene loader: from a button, or by itself a while after its object
// starts (the start scene moving on to the map).

#include "platform/component.h"
#include "platform/routine.h"

namespace qv {

class SceneLoadHelper final : public Component {
public:
    bool autoLoad = false;
    float autoLoadDelay = 0.0f;  // seconds of game time
    int autoLoadSceneIndex = 0;

    // Does nothing without a scene loader.
    void LoadSceneByIndex(int index);

protected:
    void Start() override;

private:
    Routine AutoLoad();
};

}  // namespace qv
