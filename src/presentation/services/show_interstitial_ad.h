#pragma once
// Shows an interstitial every startsPerShow-th time this placement starts during one run of the
// program (optionally not on the first). A placement is the scene's build index with the names of
// the object and its parents, so the same object in the same scene counts as one placement.

#include <string>

#include "platform/component.h"

namespace qv {

class ShowInterstitialAd final : public Component {
public:
    int startsPerShow = 1;
    bool showOnFirstStart = true;
    float delay = 0.0f;
    bool singleTon = true;

    // Starts seen so far of a placement in this run.
    static int LoadsCounter(const std::string& placement);
    // Forgets every placement's count (tests; a run never forgets).
    static void ResetLoadsCounters();
    std::string PlacementId() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine ShowAfterDelay(float seconds);
};

}  // namespace qv
