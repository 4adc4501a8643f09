#pragma once
// A small burst of sprite particles: each leaves the effect's place in a random direction, drifts
// and fades out over its own lifetime. It emits for `duration` seconds (a burst at the start and
// an optional stream); the object is not removed by it (see ParticlesDestroy).

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

namespace qv {

class GameObject;

class ParticleEffect final : public Component {
public:
    float duration = 0.5f;
    float startLifetimeMin = 0.3f;
    float startLifetimeMax = 0.6f;
    int burstCount = 8;
    float rateOverTime = 0.0f;  // particles a second after the burst, while emitting
    float startSpeedMin = 1.0f;
    float startSpeedMax = 2.0f;
    float startSize = 0.2f;  // world units across
    SpritePtr sprite;
    Color color = Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The longest a particle may live, whatever the settings' order.
    float MaxStartLifetime() const;
    int AliveCount() const { return static_cast<int>(particles_.size()); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Particle {
        Ref<GameObject> object;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 0.0f;
    };

    void Emit();
    void Advance(Particle& p, float dt) const;

    std::vector<Particle> particles_;
    float elapsed_ = 0.0f;
    float streamDebt_ = 0.0f;
};

// Removes its object once its particle effect has had time to finish: the effect's duration plus
// its longest particle lifetime, with a tenth more for safety.
class ParticlesDestroy final : public Component {
public:
    static constexpr float kSafety = 1.1f;

protected:
    void Start() override;
};

}  // namespace qv
