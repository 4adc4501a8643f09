/*
 * Each frame the distance from the last ghost decides whether a new one is placed where the sprite
 * is now. A ghost is taken from the spares when there are any and created otherwise; fading_ holds
 * it while a tween lowers its alpha, and then it joins the spares. The spare stack is made in
 * Start and is updated from here every frame. Ghosts are created without a parent, so OnDestroy
 * has to remove both the fading and the spare ones.
 */
#include "presentation/effects/sprite_trail.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "progression/timers/time_stack.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {
float SqrDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The picture as drawn: a renderer may size its sprite itself instead of through its scale.
void CopyLook(const SpriteRenderer& from, SpriteRenderer& to) {
    to.sprite = from.sprite;
    to.size = from.size;
    to.flipX = from.flipX;
    to.flipY = from.flipY;
}
}  // namespace

// Defined here, where TimeStack is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
SpriteTrail::SpriteTrail() = default;
SpriteTrail::~SpriteTrail() = default;

void SpriteTrail::Start() {
    previous_ = gameObject().Position();
    sRenderer_ = gameObject().GetComponent<SpriteRenderer>();
    if (SpriteRenderer* r = sRenderer_.Get()) {
        sortingOrder_ = r->sortingOrder;
        sortingLayer_ = r->sortingLayer;
        color_ = r->color;
    }
    Runtime& rt = GetRuntime();
    // With the defaults a spare is given 0.15 + 0.1 = 0.25 seconds.
    spares_ = std::make_unique<TimeStack>(maxLifeTime + kSpareExtraSeconds, &gameObject(),
                                          [&rt](GameObject* g) { rt.DestroyImmediate(g); });
    fading_.clear();
}

void SpriteTrail::Update() {
    if (!spares_) return;
    TrailStep();
    spares_->Update();
}

void SpriteTrail::TrailStep() {
    const Vector3 now = gameObject().Position();
    // Squared on the left side only: the default 0.01 asks for a move of more than 0.1 units.
    if (SqrDistance(now, previous_) <= minStep) return;
    CreateGhost(now.x, now.y, maxLifeTime);
    // Changed only when a ghost is made, so slow movement adds up over several frames until it is
    // enough.
    previous_ = now;
}

void SpriteTrail::CreateGhost(float x, float y, float lifeTime) {
    GameObject* ghost = spares_->Length() == 0 ? NewGhost(x, y) : spares_->GetAtPos({x, y, 0.0f});
    if (!ghost) return;
    // A spare may have served another picture of the same source (a ball that changed colour).
    if (auto* r = ghost->GetComponent<SpriteRenderer>(); r && sRenderer_) CopyLook(*sRenderer_, *r);
    SetGhostAlpha(*ghost, kStartAlpha);
    fading_.emplace_back(ghost);
    Fade(*ghost, lifeTime);
}

GameObject* SpriteTrail::NewGhost(float x, float y) {
    GameObject& ghost = GetRuntime().CreateObject(kGhostName);
    ghost.SetPosition({x, y, 0.0f});
    // The ghost has no parent to scale it, so it takes the source's overall scale.
    ghost.SetLocalScale(gameObject().LossyScale());
    auto* r = ghost.AddComponent<SpriteRenderer>();
    SpriteRenderer* source = sRenderer_.Get();
    if (source) CopyLook(*source, *r);
    r->sortingLayer = sortingLayer_;
    // Just beneath the source, so the sprite itself is never covered by its own trail.
    r->sortingOrder = (source ? source->sortingOrder : sortingOrder_) - 1;
    return &ghost;
}

void SpriteTrail::Fade(GameObject& ghost, float lifeTime) {
    // The trail or the ghost may be gone before the tween ends, so the callbacks hold references
    // and check them.
    Ref<SpriteTrail> self(this);
    Ref<GameObject> g(&ghost);
    SimpleTween::Value(&ghost, kStartAlpha, 0.0f, lifeTime)
        .SetEase(EaseAnim::EaseOutCubic)
        .SetOnUpdate([self, g](float share) {
            if (self && g) self->SetGhostAlpha(*g, share);
        })
        .AddCompleteCallBack([self, g] {
            SpriteTrail* trail = self.Get();
            if (!trail || !g) return;
            // Taken out of fading_ before it becomes a spare, so OnDestroy does not meet it in
            // both places. Entries whose ghost is gone are dropped as well.
            std::erase_if(trail->fading_, [&](const Ref<GameObject>& f) { return !f || f == g; });
            if (trail->spares_) trail->spares_->Add(g.Get());
        });
}

void SpriteTrail::SetGhostAlpha(GameObject& ghost, float share) const {
    if (auto* r = ghost.GetComponent<SpriteRenderer>()) {
        // The colour is the one read in Start, not the source's present one. A source alpha of 0.5
        // and a share of 0.7 give 0.35.
        r->color = color_;
        r->color.a = color_.a * share;
    }
}

void SpriteTrail::OnDestroy() {
    Runtime& rt = GetRuntime();
    // At teardown the runtime is removing every object itself.
    if (rt.TearingDown()) return;
    for (Ref<GameObject>& g : fading_) {
        if (!g) continue;
        SimpleTween::Cancel(g.Get(), false);
        rt.DestroyImmediate(g.Get());
    }
    fading_.clear();
    if (spares_) {
        spares_->Destroy([&rt](const std::vector<GameObject*>& all) {
            for (GameObject* g : all) rt.DestroyImmediate(g);
        });
    }
}

int SpriteTrail::FadingCount() const {
    // A ghost destroyed elsewhere keeps its entry until another fade completes, so dead references
    // are not counted.
    return static_cast<int>(
        std::count_if(fading_.begin(), fading_.end(), [](const Ref<GameObject>& g) { return bool(g); }));
}

int SpriteTrail::SpareCount() const {
    return spares_ ? spares_->Length() : 0;
}

}  // namespace qv
