#pragma once
// Frame timing as game code reads it. The runtime fills it at the start of each frame.

#include <cstdint>

namespace qv {

struct TimeState {
    float deltaTime = 0.0f;          // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    float timeScale = 1.0f;          // 0 freezes game time and everything that runs on it
    double time = 0.0;               // game time since start (scaled)
    double unscaledTime = 0.0;       // real time since start
    std::int64_t frameCount = 0;
    // A long stall (a dragged window, a debugger) is not replayed as one huge step.
    float maximumDeltaTime = 1.0f / 3.0f;
};

// Static access to the running runtime's time, as components expect it.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float scale);
double time();
double unscaledTime();
std::int64_t frameCount();
}  // namespace Time

}  // namespace qv
