#pragma once
// Pausing the level: P or the pause button opens the pause window and stops the game's clock (the
// time scale goes to 0, so the level's time limit, flights, falls and every animation stand still);
// P again, Escape, Enter or Resume take the window away and the clock runs on. The window is a
// modal layer, so nothing is aimed, shot, swapped or loaded while it stands, and nothing tried then
// happens afterwards. While it lives the pauser owns the time scale: it is set every frame,
// whatever else asked for. The lives' refill timers count real time and go on meanwhile.

#include <functional>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;

class Pauser final : public Component {
public:
    // Opens the settings window over the pause (the scene's settings button does the same).
    std::function<void()> openSettings;

    bool Paused() const { return paused_; }
    // Nothing while a window, message, advertisement or dialog is in front: it has the player's
    // attention, and the game behind it waits already.
    void Pause();
    void Resume();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool paused_ = false;
    Ref<GameObject> window_;
};

}  // namespace qv
