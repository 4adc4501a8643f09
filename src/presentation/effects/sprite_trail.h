#pragma once
// Fading copies ("ghosts") of a sprite left behind where it moves, such as the shot ball in flight.
// Ghosts that have faded are kept as spares and reused; spares idle for a while are destroyed.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class SpriteRenderer;
class TimeStack;

class SpriteTrail final : public Component {
public:
    // Compared with the squared distance moved since the last ghost.
    float minStep = 0.01f;
    float maxLifeTime = 0.15f;

    static constexpr const char* kGhostName = "SpriteTrailGhost";
    // The ghost's alpha, as a share of the source's, when it appears.
    static constexpr float kStartAlpha = 0.7f;
    // A spare outlives the ghost's fade by this much before it is destroyed.
    static constexpr float kSpareExtraSeconds = 0.1f;

    int FadingCount() const;
    int SpareCount() const;

    SpriteTrail();
    ~SpriteTrail() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TrailStep();
    void CreateGhost(float x, float y, float lifeTime);
    GameObject* NewGhost(float x, float y);
    void Fade(GameObject& ghost, float lifeTime);
    void SetGhostAlpha(GameObject& ghost, float share) const;

    Ref<SpriteRenderer> sRenderer_;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    Color color_{};
    Vector3 previous_{};
    std::unique_ptr<TimeStack> spares_;
    std::vector<Ref<GameObject>> fading_;
};

}  // namespace qv
