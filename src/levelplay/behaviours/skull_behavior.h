#pragma once
// A skull that comes out of a collected bubble: it pulses, flies in 1 s to a random visible bubble
// without an overlay, collects it for 10 points, has the level result checked, and goes away.

#include "platform/component.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

class GridCell;

class SkullBehavior final : public Component {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.2f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr int kSkullScore = 10;

    GridCell* GetTargetCell() const;

    TweenSeq animSeq;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qv
