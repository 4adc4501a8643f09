#pragma once
// The loading bar's pace. The bar always fills in a fixed number of steps spread over an estimate
// of the load time; the estimate follows the real load, so a quick scene does not keep the player
// waiting and a slow one does not leave a full bar standing still.

namespace qv {

struct AdaptiveLoadBar {
    float apprLoadTime = 0.25f;  // estimated load time, seconds
    float apprLoadTimeMin = 0.2f;
    float apprLoadTimeMax = 3.0f;
    int steps = 25;
    float iStep = 0.04f;    // bar increment per step
    float loadTime = 0.0f;  // measured seconds
    float loadProgress = 0.0f;

    // The bar is full and the scene is loaded and waiting for activation.
    bool Finished(float realProgress) const;
    // One step after elapsed seconds since the previous one; returns the wait before the next.
    float Step(float elapsed, float realProgress);
};

}  // namespace qv
