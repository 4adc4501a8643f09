#pragma once
// The pause overlay: the screen dims and a panel says "Paused" with Resume and Settings. It is a
// modal layer, so while it stands nothing behind it is aimed, shot, swapped or loaded, and Enter or
// Escape press Resume. It stands at once instead of sliding in: behind it the game's clock, on
// which every window animation runs, is stopped.

#include <functional>

namespace qv {

class GameObject;
class Runtime;

struct PauseWindowSettings {
    // Resume (and Enter and Escape), after the window has been taken away.
    std::function<void()> onResume;
    // Settings opens the settings window over the pause; no Settings button without it.
    std::function<void()> onSettings;
    // Above the level's windows and head-up display, beneath the settings window (100).
    int sortingOrder = 90;
};

// The window on a canvas of its own; destroying the returned object takes it away.
GameObject& OpenPauseWindow(Runtime& rt, PauseWindowSettings settings);

}  // namespace qv
