#pragma once
// A back end drives the runtime's frame loop: it feeds input, says how much time passed, draws and
// paces. The headless and SDL back ends implement this same contract.

#include <cstdint>

namespace qv {

class Runtime;

class Backend {
public:
    virtual ~Backend() = default;
    // Polls the platform and feeds the runtime's input; false when the program should stop.
    virtual bool BeginFrame(Runtime& rt) = 0;
    // Real seconds that this frame covers.
    virtual float FrameTime() = 0;
    // After the runtime's frame: present and wait for the frame cap.
    virtual void EndFrame(Runtime& rt) = 0;
};

// Runs frames until the back end or the runtime asks to stop, or maxFrames (if >= 0) have run.
// Returns the number of frames run.
std::int64_t RunFrameLoop(Runtime& rt, Backend& backend, std::int64_t maxFrames = -1);

}  // namespace qv
