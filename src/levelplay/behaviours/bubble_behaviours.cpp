/*
 * Registers the special bubbles with the Creator: two behaviours that are attached to an existing
 * object, and four effect templates that build small object trees. A flying effect is an anchor
 * with a flyer under it; the blast is a still anchor with a growing picture under it. Both kinds
 * return the anchor, so reaching a flyer's behaviour means searching the children, and both are
 * set to be destroyed after a fixed time.
 */
#include "levelplay/behaviours/bubble_behaviours.h"

#include <memory>
#include <vector>

#include "levelplay/behaviours/absorbs_behavior.h"
#include "levelplay/behaviours/explosive_behavior.h"
#include "levelplay/behaviours/fish_behavior.h"
#include "levelplay/behaviours/rum_behavior.h"
#include "levelplay/behaviours/skull_behavior.h"
#include "levelplay/board/game_enums.h"
#include "levelplay/objects/creator.h"
#include "levelplay/objects/effect_animation.h"
#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "toolkit/geometry/poly_line.h"

namespace qv {

namespace {

// The blast reaches the six neighbours (half a unit away) and no further ring (0.87 units).
constexpr float kBlastRadius = 0.6f;
// Serves as both the picture's animation time and the anchor's lifetime, so the two end together.
constexpr float kBlastSeconds = 0.45f;
constexpr float kCellSize = 0.5f;
// Flying specials sit in an anchor the creator places; the anchor outlives any of their flights.
constexpr float kAnchorLifetime = 8.0f;

SpriteRenderer& AddSprite(GameObject& g, const char* picture, float size) {
    auto* sr = g.AddComponent<SpriteRenderer>();
    sr->sprite = LookupSprite(picture);
    sr->size = {size, size};
    sr->sortingOrder = SortingOrder::MainExplode;
    return *sr;
}

// An anchor at the creator's position holding the flying object, which starts at its origin.
template <class Behaviour>
Template FlyerTemplate(const char* name, float size) {
    // The name is captured as a bare pointer, so it must outlive the template; a constant or
    // literal does.
    return Template{name, [name, size](GameObject* parent) -> GameObject& {
                        Runtime& rt = Runtime::Current();
                        GameObject& anchor = rt.CreateObject(name, parent);
                        GameObject& flyer = rt.CreateObject(std::string(name) + "_flyer", &anchor);
                        AddSprite(flyer, name, size);
                        flyer.AddComponent<Behaviour>();
                        // Timed from creation, whatever the flyer does in the meantime.
                        rt.Destroy(&anchor, kAnchorLifetime);
                        return anchor;
                    }};
}

// The blast sits on a still anchor, so its radius is read at the cell's scale; only the picture
// under it grows and fades.
GameObject& BlastEffect(GameObject* parent) {
    Runtime& rt = Runtime::Current();
    GameObject& anchor = rt.CreateObject(kBlastEffectName, parent);
    GameObject& flash = rt.CreateObject(std::string(kBlastEffectName) + "_flash", &anchor);
    // Three cells across: 3 * 0.5 = 1.5 units.
    AddSprite(flash, kBlastEffectName, 3.0f * kCellSize);
    flash.AddComponent<EffectAnimation>()->duration = kBlastSeconds;
    auto* circle = anchor.AddComponent<CircleCollider2D>();
    circle->radius = kBlastRadius;
    // Only its radius is read; it must not catch rays.
    circle->SetEnabled(false);
    // Added last, when the circle with its radius is already in place on the same object.
    anchor.AddComponent<ExplosiveBehavior>();
    rt.Destroy(&anchor, kBlastSeconds);
    return anchor;
}

// Two mirrored zigzag paths of nine points, right side first. With side = 1 the points start (0,
// -0.15), (0.45, 0.5), (0.9, 0.55) and end at (3.6, 2.65): odd points are lifted by 0.15 and even
// ones lowered, which makes the wave.
std::vector<std::shared_ptr<const PolyLine>> FishPaths() {
    auto wave = [](float side) {
        std::vector<Vector2> pts;
        for (int i = 0; i <= 8; ++i) {
            const auto t = static_cast<float>(i);
            pts.push_back({side * 0.45f * t, 0.35f * t + ((i % 2 != 0) ? 0.15f : -0.15f)});
        }
        return std::make_shared<const PolyLine>(pts);
    };
    return {wave(1.0f), wave(-1.0f)};
}

}  // namespace

// Has to run before anything asks the Creator for these names.
void RegisterSpecialBubbles() {
    Creator::RegisterBehaviour(kAbsorbsBehaviourName,
                               [](GameObject& g) { g.AddComponent<AbsorbsBehavior>(); });
    Creator::RegisterBehaviour(kExplosiveBehaviourName,
                               [](GameObject& g) { g.AddComponent<ExplosiveBehavior>(); });

    Creator::RegisterTemplate(kBlastEffectName, Template{kBlastEffectName, BlastEffect});
    Creator::RegisterTemplate(kSkullEffectName, FlyerTemplate<SkullBehavior>(kSkullEffectName, kCellSize));
    Template fish = FlyerTemplate<FishBehavior>(kFishEffectName, kCellSize);
    // The wrapper holds its own copy of the plain template, as the local one is gone once this
    // function returns.
    Creator::RegisterTemplate(kFishEffectName,
                              Template{kFishEffectName, [fish](GameObject* parent) -> GameObject& {
                                           GameObject& anchor = *fish.Instantiate(parent);
                                           // The behaviour sits on the flyer below the anchor. The
                                           // paths are set before the creator receives the anchor,
                                           // and each fish gets its own list.
                                           if (auto* f = anchor.GetComponentInChildren<FishBehavior>(true))
                                               f->pathes = FishPaths();
                                           return anchor;
                                       }});
    Template rum = FlyerTemplate<RumBehavior>(kRumEffectName, kCellSize);
    Creator::RegisterTemplate(kRumEffectName,
                              Template{kRumEffectName, [rum](GameObject* parent) -> GameObject& {
                                           GameObject& anchor = *rum.Instantiate(parent);
                                           // Same wrapping as the fish: the target name is filled
                                           // in on the built flyer.
                                           if (auto* r = anchor.GetComponentInChildren<RumBehavior>(true))
                                               r->flyTargetName = kRumFlyTargetName;
                                           return anchor;
                                       }});
}

}  // namespace qv
