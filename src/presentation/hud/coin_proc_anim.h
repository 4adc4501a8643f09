#pragma once
// The coin effects: a burst of coins that pop up around the effect and fly one after another to
// a target (the coin counter), and a jump of coins thrown up under gravity that vanish.

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/template.h"
#include "toolkit/tween/ease_anim.h"

namespace qv {

class GameObject;

class CoinProcAnim final : public Component {
public:
    static constexpr float kDriftTime = 10.0f;
    static constexpr float kPopTime = 0.1f;
    static constexpr float kPopGap = 0.03f;
    static constexpr float kFlightGap = 0.15f;

    // --- configuration ---
    float coinScale = 1.0f;
    int coinsCount = 10;
    float maxDelay = 0.2f;
    float gravity = 10.0f;
    float lifeTime = 1.0f;
    Vector3 V01{-3.0f, 4.0f, 0.0f};
    Vector3 V02{3.0f, 8.0f, 0.0f};
    std::vector<Template> coinTemplates;
    float radius = 0.5f;
    bool autoJump = false;
    float autoJumpdelay = 0.0f;
    Ref<GameObject> target;
    float moveTime = 0.5f;
    Vector2 maxOffset{0.5f, 0.5f};
    float randomSpeed = 0.01f;
    EaseAnim ease = EaseAnim::EaseInCubic;

    Event<> StartMoveEvent;
    Event<> EndMoveEvent;
    Event<> StartMoveEachEvent;
    Event<> EndMoveEachEvent;

    void MoveToTarget();
    void Jump();

    // The coins of the current burst (destroyed ones read as none).
    const std::vector<Ref<GameObject>>& Coins() const { return coinsL; }

protected:
    void Start() override;

private:
    void SpawnCoins();
    void Drift(GameObject& coin);
    void Fly(GameObject& coin, float delay);
    Routine JumpCoin(Ref<GameObject> coin);
    Routine AutoJump();

    std::vector<Ref<GameObject>> coinsL;
};

}  // namespace qv
