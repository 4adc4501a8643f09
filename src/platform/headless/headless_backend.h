#pragma once
// The windowless back end: a fixed frame time, no drawing and no pacing, so frames run as fast as
// the CPU allows. With the same seed, clock and input the run is identical every time.

#include <cstdint>
#include <functional>

#include "platform/backend.h"

namespace qv {

class HeadlessBackend : public Backend {
public:
    // Called before each frame to set the pointer and keys (scripts, the bot, tests).
    using InputFeeder = std::function<void(Runtime&, std::int64_t frame)>;

    explicit HeadlessBackend(float frameTime = 1.0f / 35.0f) : frameTime_(frameTime) {}
    void SetInputFeeder(InputFeeder feeder) { feeder_ = std::move(feeder); }
    float frameTime() const { return frameTime_; }

    bool BeginFrame(Runtime& rt) override;
    float FrameTime() override { return frameTime_; }
    void EndFrame(Runtime&) override { ++frame_; }

private:
    float frameTime_;
    std::int64_t frame_ = 0;
    InputFeeder feeder_;
};

}  // namespace qv
