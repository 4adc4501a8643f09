#include "platform/headless/headless_backend.h"

namespace qv {

bool HeadlessBackend::BeginFrame(Runtime& rt) {
    if (feeder_) feeder_(rt, frame_);
    return true;
}

}  // namespace qv
