#pragma once
// A background that fits the screen's shape: authored scale, position and picture for a few
// aspect ratios (width / height), interpolated for the screen in between and extrapolated beyond.

#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace qv {

struct RatioToImage {
    float ratio = 1.0f;  // screen width / height
    float lScale = 1.0f;
    Vector3 lPosition{};
    SpritePtr sprite;

    bool operator==(const RatioToImage&) const = default;
};

// The values for a screen of this ratio; nothing without usable entries. Entries with a ratio
// that is not a finite number are left out.
std::optional<RatioToImage> InterpolateRatio(std::vector<RatioToImage> entries, float ratio);

class ImageAspectRatioBehavior final : public Component {
public:
    std::vector<RatioToImage> ratios;
    bool updateSprites = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool Changed() const;
    void Apply();

    bool applied_ = false;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    std::vector<RatioToImage> lastRatios_;
    bool lastUpdateSprites_ = false;
};

}  // namespace qv
