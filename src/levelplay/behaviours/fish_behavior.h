#pragma once
// A fish that comes out of a collected bubble: it pulses, swims along one of its paths (laid out
// from where it started) and goes away. A missing path entry skips the swim.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

class PolyLine;

class FishBehavior final : public Component {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.2f;

    // Paths in world units relative to the start point; a null entry is a missing path.
    std::vector<std::shared_ptr<const PolyLine>> pathes;
    float speed = 5.0f;

    TweenSeq animSeq;
    Ref<GameObject> rel;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qv
