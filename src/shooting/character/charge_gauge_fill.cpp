/*
 * Turns the mask's height between two markers into a share and each frame sizes and places the
 * fill by it.
 */
#include "shooting/character/charge_gauge_fill.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace qv {

float ChargeGaugeFill::Share() const {
    const GameObject* m = mask.Get();
    const GameObject* e = emptyPosition.Get();
    const GameObject* f = fullPosition.Get();
    if (!m || !e || !f) return 0.0f;
    const float span = f->Position().y - e->Position().y;
    if (span == 0.0f) return 0.0f;
    return std::clamp((m->Position().y - e->Position().y) / span, 0.0f, 1.0f);
}

void ChargeGaugeFill::Update() {
    SpriteRenderer* r = fill.Get();
    if (!r) return;
    const float share = Share();
    if (r->Enabled() != (share > 0.0f)) r->SetEnabled(share > 0.0f);
    r->size = {width, std::max(height * share, 1e-3f)};
    GameObject& g = r->gameObject();
    Vector3 at = g.LocalPosition();
    // Moves the centre by half the height so the bottom edge stays put: a share of 0.5 puts it at
    // -0.35 + 0.7 * 0.5 * 0.5 = -0.175.
    at.y = bottom + height * share * 0.5f;
    g.SetLocalPosition(at);
}

}  // namespace qv
