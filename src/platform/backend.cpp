/*
 * Runs frames as begin, step, end. A quit requested during a step still lets EndFrame run, and
 * that frame counts.
 */
#include "platform/backend.h"

#include "platform/runtime.h"

namespace qv {

std::int64_t RunFrameLoop(Runtime& rt, Backend& backend, std::int64_t maxFrames) {
    std::int64_t frames = 0;
    while ((maxFrames < 0 || frames < maxFrames) && !rt.QuitRequested()) {
        if (!backend.BeginFrame(rt)) break;
        rt.Step(backend.FrameTime());
        backend.EndFrame(rt);
        ++frames;
    }
    return frames;
}

}  // namespace qv
