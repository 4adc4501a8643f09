/*
 * Emits sprite objects as children of its own object, then moves, fades and destroys them frame by
 * frame. Start makes the burst; Update adds the stream, advances the listed particles and drops
 * those that are done. ParticlesDestroy reads the same settings once, at its start, to time the
 * removal of the whole object.
 */
#include "presentation/effects/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "platform/time_state.h"

namespace qv {

float ParticleEffect::MaxStartLifetime() const {
    return std::max({0.0f, startLifetimeMin, startLifetimeMax});
}

void ParticleEffect::Start() {
    for (int i = 0; i < burstCount; ++i) Emit();
}

void ParticleEffect::Update() {
    const float dt = Time::deltaTime();
    elapsed_ += dt;
    if (elapsed_ <= duration && rateOverTime > 0.0f) {
        // Fractions carry over between frames: at 20 a second and 0.016 s a frame the debt grows
        // by 0.32, so the fourth frame reaches 1.28, emits one and keeps 0.28.
        streamDebt_ += rateOverTime * dt;
        for (; streamDebt_ >= 1.0f; streamDebt_ -= 1.0f) Emit();
    }
    for (Particle& p : particles_) Advance(p, dt);
    std::erase_if(particles_, [&](const Particle& p) {
        // A particle whose object is already gone only leaves the list; one that has aged out
        // takes its object with it.
        if (p.object && p.age < p.lifetime) return false;
        if (p.object) GetRuntime().Destroy(p.object.Get());
        return true;
    });
}

void ParticleEffect::Emit() {
    Random& rng = GetRuntime().Rng();
    GameObject& g = GetRuntime().CreateObject("Particle", &gameObject());
    g.SetLocalPosition({});
    auto* r = g.AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->color = color;
    r->sortingLayer = sortingLayer;
    r->sortingOrder = sortingOrder;
    r->size = {startSize, startSize};
    const float angle = rng.Range(0.0f, 2.0f * Mathf::PI);
    const float speed =
        rng.Range(std::min(startSpeedMin, startSpeedMax), std::max(startSpeedMin, startSpeedMax));
    const float lifeLo = std::max(0.0f, std::min(startLifetimeMin, startLifetimeMax));
    particles_.push_back(
        {&g, Vector2{std::cos(angle), std::sin(angle)} * speed, 0.0f, rng.Range(lifeLo, MaxStartLifetime())});
}

void ParticleEffect::Advance(Particle& p, float dt) const {
    GameObject* g = p.object.Get();
    if (!g) return;
    p.age += dt;
    g->SetLocalPosition(g->LocalPosition() + Vector3{p.velocity * dt});
    if (auto* r = g->GetComponent<SpriteRenderer>()) {
        // Falls in a straight line: at age 0.15 of 0.6 it is 0.75. A zero lifetime gives 0 instead
        // of a division by zero.
        const float left = p.lifetime > 0.0f ? Mathf::Clamp01(1.0f - p.age / p.lifetime) : 0.0f;
        r->color.a = color.a * left;
    }
}

void ParticleEffect::OnDestroy() {
    particles_.clear();
}

void ParticlesDestroy::Start() {
    const auto* effect = gameObject().GetComponent<ParticleEffect>();
    if (!effect) return;
    // With the default settings this is (0.5 + 0.6) * 1.1 = 1.21 seconds.
    const float seconds = (std::max(0.0f, effect->duration) + effect->MaxStartLifetime()) * kSafety;
    GetRuntime().Destroy(&gameObject(), seconds);
}

}  // namespace qv
