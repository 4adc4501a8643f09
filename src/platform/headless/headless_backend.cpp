/*
 * Steps a runtime without a window: an optional feeder supplies input before each frame, and a
 * render hook can rebuild one kept draw list.
 */
#include "platform/headless/headless_backend.h"

#include "platform/draw/draw_list_builder.h"
#include "platform/draw/text_metrics.h"
#include "platform/runtime.h"

namespace qv {

HeadlessBackend::HeadlessBackend(float frameTime) : frameTime_(frameTime) {}

HeadlessBackend::~HeadlessBackend() {
    if (const auto rt = recorded_.lock()) (*rt)->SetRenderHook({});
}

void HeadlessBackend::RecordDrawLists(Runtime& rt) {
    if (const auto before = recorded_.lock()) (*before)->SetRenderHook({});
    metrics_ = std::make_unique<FixedTextMetrics>();
    builder_ = std::make_unique<DrawListBuilder>(*metrics_);
    auto link = std::make_shared<Runtime*>(&rt);
    recorded_ = link;
    // Once this method returns, the hook's closure is what keeps link alive. Dropping the hook
    // expires recorded_, so lock() then finds no runtime to touch.
    rt.SetRenderHook([this, link] {
        Runtime& recorded = **link;
        const Screen& screen = recorded.GetScreen();
        builder_->Build(recorded, screen.width, screen.height, list_);
    });
}

bool HeadlessBackend::BeginFrame(Runtime& rt) {
    if (feeder_) feeder_(rt, frame_);
    return true;
}

}  // namespace qv
