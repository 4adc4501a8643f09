#include "platform/headless/headless_backend.h"

#include "platform/draw/draw_list_builder.h"
#include "platform/draw/text_metrics.h"
#include "platform/runtime.h"

namespace qv {

HeadlessBackend::HeadlessBackend(float frameTime) : frameTime_(frameTime) {}

HeadlessBackend::~HeadlessBackend() {
    if (recorded_) recorded_->SetRenderHook({});
}

void HeadlessBackend::RecordDrawLists(Runtime& rt) {
    metrics_ = std::make_unique<FixedTextMetrics>();
    builder_ = std::make_unique<DrawListBuilder>(*metrics_);
    recorded_ = &rt;
    rt.SetRenderHook([this] {
        const Screen& screen = recorded_->GetScreen();
        builder_->Build(*recorded_, screen.width, screen.height, list_);
    });
}

bool HeadlessBackend::BeginFrame(Runtime& rt) {
    if (feeder_) feeder_(rt, frame_);
    return true;
}

}  // namespace qv
