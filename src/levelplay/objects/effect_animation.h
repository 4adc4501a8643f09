#pragma once
// Marks an effect object as animated: it plays for `duration` seconds, then reports its end. While
// it plays it grows from scaleFrom to scaleTo times its starting scale and its sprites fade out,
// which is what a pop or a hit flash needs; set both scales to 1 and fade off to hold it still.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace qv {

class SpriteRenderer;

class EffectAnimation final : public Component {
public:
    float duration = 0.5f;
    float scaleFrom = 0.8f;
    float scaleTo = 1.5f;
    bool fade = true;

protected:
    void Start() override;
    void Update() override;

private:
    float elapsed_ = 0.0f;
    Vector3 baseScale_{1.0f, 1.0f, 1.0f};
    std::vector<float> baseAlpha_;
};

}  // namespace qv
