#pragma once
// A bottle that comes out of a collected bubble: it grows, flies to a scene element found by name
// and goes away; with nothing of that name in the scene it goes away at once. The element found
// first is shared by every bottle for as long as it exists.

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "toolkit/tween/ease_anim.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

class RumBehavior final : public Component {
public:
    static constexpr float kGrowScale = 2.0f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kFlightDelay = 0.8f;

    // The scene object of that name, or nullptr (also for an empty name).
    static GameObject* FindByName(const std::string& name);
    GameObject* FlyTarget() const;
    // Forgets the shared fly target (a new scene, tests).
    static void ResetFlyTarget();

    float speed = 5.0f;
    std::string flyTargetName;
    EaseAnim ease = EaseAnim::EaseInOutSine;
    TweenSeq animSeq;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qv
