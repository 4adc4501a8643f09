#pragma once
// A blast placed at a cell's centre: once, when it starts, it collects every bubble within its
// radius (protected ones too), each paying a flat 10 points. The radius is that of a circle
// collider on the same object times its world scale, or 2 world-scale units without one.

#include "platform/component.h"

namespace qv {

class ExplosiveBehavior final : public Component {
public:
    static constexpr float kDefaultRadius = 2.0f;
    static constexpr int kBlastScore = 10;
    // Centre within 0.1 units of the object.
    static constexpr float kCellPrecisionSqr = 0.01f;

    // The blast radius in world units.
    float Radius() const;

protected:
    void Start() override;
};

}  // namespace qv
