#include "presentation/shell/adaptive_load_bar.h"

#include <algorithm>

namespace qv {

namespace {
// The platform holds a finished load back at this progress until activation is allowed.
constexpr float kLoadedProgress = 0.9f;
constexpr float kFullBar = 0.99f;
constexpr float kEstimateFactor = 1.1f;
}  // namespace

bool AdaptiveLoadBar::Finished(float realProgress) const {
    return loadProgress >= kFullBar && realProgress >= kLoadedProgress;
}

float AdaptiveLoadBar::Step(float elapsed, float realProgress) {
    loadTime += elapsed;
    loadProgress = std::min(1.0f, loadProgress + iStep);
    // Judged only after half the estimate, so one early frame does not swing it.
    if (loadTime >= apprLoadTime * 0.5f) {
        if (realProgress < 0.5f)
            apprLoadTime = std::min(apprLoadTime * kEstimateFactor, apprLoadTimeMax);
        else if (realProgress > 0.5f)
            apprLoadTime = std::max(apprLoadTime / kEstimateFactor, apprLoadTimeMin);
    }
    return apprLoadTime / static_cast<float>(steps);
}

}  // namespace qv
