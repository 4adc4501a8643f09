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

// Shooting state, nothing falling, no tween of the shot left, or the level has ended.
bool LevelBoardIdle(const LevelScene& scene);
// Nothing moves on the board any more: it is idle, or the level has been decided and nothing is
// left falling (its result window may still be on its way).
bool LevelAtRest(const LevelScene& scene);
// A release now would fire: the level goes on, the board is in its shooting state and the current
// bubble sits in its slot. Bubbles of earlier shots may still be falling.
bool LevelReadyToShoot(const LevelScene& scene);

class SimDriver {
public:
    // Where a frame's pointer goes: by default straight into the runtime's Input; the window sends
    // real input events instead.
    using PointerSink = std::function<void(bool down, Vector2 screen)>;

    SimDriver(Runtime& rt, const LevelScene& scene, std::vector<SimAction> actions,
              PointerSink sink = nullptr);

    // Sets this frame's pointer. Returns false once every action has been played.
    bool Feed();
    bool BoardIdle() const { return LevelBoardIdle(scene_); }
    bool ReadyToShoot() const { return LevelReadyToShoot(scene_); }

private:
    struct Pointer {
        bool down;
        Vector2 world;
    };
    void Expand(const SimAction& a);
    Vector2 LauncherPosition() const;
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
