#pragma once
// Plays simulator actions through the runtime's input, one frame at a time, starting each action
// when the board is back in its shooting state and nothing is moving.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/sim/sim_script.h"
#include "platform/math.h"

namespace qv {

class Runtime;
struct LevelScene;

class SimDriver {
public:
    // Where a frame's pointer goes: by default straight into the runtime's Input; the window sends
    // real input events instead.
    using PointerSink = std::function<void(bool down, Vector2 screen)>;

    SimDriver(Runtime& rt, const LevelScene& scene, std::vector<SimAction> actions, PointerSink sink = nullptr);

    // Sets this frame's pointer. Returns false once every action has been played.
    bool Feed();
    // Shooting state, nothing falling, no tween of the shot left, or the level has ended.
    bool BoardIdle() const;
    // A release now would fire: the level goes on, the board is in its shooting state and the
    // current bubble sits in its slot. Bubbles of earlier shots may still be falling.
    bool ReadyToShoot() const;

private:
    struct Pointer {
        bool down;
        Vector2 world;
    };
    void Expand(const SimAction& a);
    Vector2 LauncherPosition() const;
    bool BallInSlot() const;
    Vector2 ToScreen(Vector2 world) const;

    Runtime& rt_;
    const LevelScene& scene_;
    std::vector<SimAction> actions_;
    PointerSink sink_;
    bool lastDown_ = false;
    Vector2 lastWorld_;
    std::size_t next_ = 0;
    std::vector<Pointer> pending_;  // frames of the action being played
    std::size_t pendingAt_ = 0;
    double waitUntil_ = -1.0;
};

}  // namespace qv
