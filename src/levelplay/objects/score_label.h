#pragma once
// The floating score text over a collected or fallen bubble. The logic makes the label object,
// lifts it and removes it; a renderer that knows ScoreLabel draws its text.

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace qv {

class ScoreLabel final : public Component {
public:
    static constexpr float kRiseUnits = 0.6f;
    static constexpr float kLifetimeSeconds = 0.8f;

    std::string text;
    int score = 0;
    // The label template it was made for (its style).
    std::string style;

    // A label object at the root at a world position and world scale, rising and then removed.
    static ScoreLabel* CreateFlyer(const std::string& style, int score, Vector3 worldPosition,
                                   Vector3 worldScale);
};

}  // namespace qv
