#pragma once
// The floating score text over a collected or fallen bubble. The label object rises, fades out and
// is removed; a TextRenderer on the same object draws the text above the bursting bubbles. The same
// label, larger and slower, announces what just arrived in play (a character's special ball).

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace qv {

class ScoreLabel final : public Component {
public:
    static constexpr float kRiseUnits = 0.6f;
    static constexpr float kLifetimeSeconds = 0.8f;
    // Height of the text in world units, whatever the scale of the bubble it came from.
    static constexpr float kTextHeightUnits = 0.3f;

    std::string text;
    int score = 0;
    // The label template it was made for (its style).
    std::string style;

    // A label object at the root at a world position and world scale, rising and then removed.
    static ScoreLabel* CreateFlyer(const std::string& style, int score, Vector3 worldPosition,
                                   Vector3 worldScale);
    // A caption at a world position (unscaled), readable for a moment, rising and then removed.
    static ScoreLabel* CreateCaption(const std::string& text, Vector3 worldPosition, Color color);
    static constexpr float kCaptionHeightUnits = 0.42f;
    static constexpr float kCaptionSeconds = 1.8f;
};

}  // namespace qv
