#pragma once
// The windowless back end: a fixed frame time, no drawing and no pacing, so frames run as fast as
// the CPU allows. With the same seed, clock and input the run is identical every time. When asked,
// it keeps each frame's draw list (laid out with fixed text metrics), so what a window would show
// can be checked without one.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/backend.h"
#include "platform/draw/draw_list.h"

namespace qv {

class DrawListBuilder;
class FixedTextMetrics;

class HeadlessBackend : public Backend {
public:
    // Called before each frame to set the pointer and keys (scripts, the bot, tests).
    using InputFeeder = std::function<void(Runtime&, std::int64_t frame)>;

    explicit HeadlessBackend(float frameTime = 1.0f / 35.0f);
    ~HeadlessBackend() override;
    void SetInputFeeder(InputFeeder feeder) { feeder_ = std::move(feeder); }
    float frameTime() const { return frameTime_; }

    // From now on each of rt's frames is described, at the screen's size, where a window would
    // draw it; until this back end goes away. Either may go first: the back end leaves a runtime
    // that is gone (or has taken another hook) alone.
    void RecordDrawLists(Runtime& rt);
    const DrawList& LastDrawList() const { return list_; }

    bool BeginFrame(Runtime& rt) override;
    float FrameTime() override { return frameTime_; }
    void EndFrame(Runtime&) override { ++frame_; }

private:
    float frameTime_;
    std::int64_t frame_ = 0;
    InputFeeder feeder_;
    // Lives in the runtime's render hook, so it expires when the runtime drops the hook (at its
    // end, or for another one).
    std::weak_ptr<Runtime*> recorded_;
    std::unique_ptr<FixedTextMetrics> metrics_;
    std::unique_ptr<DrawListBuilder> builder_;
    DrawList list_;
};

}  // namespace qv
