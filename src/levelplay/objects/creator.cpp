/*
 * Creates the scene objects for effects and for grid objects, and keeps the templates and
 * behaviours that scenes register by name. Both effect functions get their object from MakeEffect,
 * place it with PlaceUnder, set the sorting order and, if it carries an EffectAnimation, use its
 * duration to time the end. The registrations belong to the current runtime, so registering and
 * looking up must happen under the same one.
 */
#include "levelplay/objects/creator.h"

#include <map>

#include "levelplay/data/object_kinds.h"
#include "levelplay/objects/effect_animation.h"
#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

namespace {

// What the scenes registered, per runtime: a simulation beside a game keeps its own.
struct Registrations {
    std::map<std::string, Template> templates;
    std::map<std::string, Creator::BehaviourFactory> behaviours;
};

std::map<std::string, Template>& Templates() {
    return CurrentState<Registrations>().templates;
}

std::map<std::string, Creator::BehaviourFactory>& Behaviours() {
    return CurrentState<Registrations>().behaviours;
}

// A registered template, or a plain animated sprite effect of that picture name.
GameObject* MakeEffect(const std::string& name) {
    if (name.empty()) return nullptr;
    // A template takes precedence over a picture of the same name. It is instantiated without a
    // parent because PlaceUnder attaches it later.
    if (const Template* t = Creator::FindTemplate(name)) return t->Instantiate(nullptr);
    GameObject& g = Runtime::Current().CreateObject(name);
    auto* sr = g.AddComponent<SpriteRenderer>();
    sr->sprite = LookupSprite(name);
    g.AddComponent<EffectAnimation>()->duration = Creator::kDefaultEffectSeconds;
    return &g;
}

// The scale is copied while the object has no parent, so it acts as a world scale. The world
// position is set last and so overrides any shift from parenting. Without a parent the scale stays
// as it is.
void PlaceUnder(GameObject& g, GameObject* parent, Vector3 position) {
    if (parent) {
        g.SetLocalScale(parent->LossyScale());
        g.SetParent(parent, true);
    }
    g.SetPosition(position);
}

}  // namespace

void Creator::RegisterTemplate(const std::string& name, Template t) {
    Templates()[name] = std::move(t);
}

// An empty template counts as not registered. The pointer refers into the map: registering the
// name again changes what it points to, and ClearRegistrations leaves it dangling.
const Template* Creator::FindTemplate(const std::string& name) {
    auto it = Templates().find(name);
    return (it != Templates().end() && it->second) ? &it->second : nullptr;
}

void Creator::RegisterBehaviour(const std::string& name, BehaviourFactory factory) {
    Behaviours()[name] = std::move(factory);
}

// Runs the factories in the order of names, once per occurrence; names that are unknown or have an
// empty factory are skipped.
void Creator::AddBehaviours(GameObject& object, const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        auto it = Behaviours().find(n);
        if (it != Behaviours().end() && it->second) it->second(object);
    }
}

void Creator::ClearRegistrations() {
    Templates().clear();
    Behaviours().clear();
}

// With an empty name, or a template without EffectAnimation, completion is not called; in the
// latter case the object also stays, even if destroy is set.
GameObject* Creator::InstantiateAnimatedPrefabAtPosition(const std::string& templateName, GameObject* parent,
                                                         Vector3 position, int renderLayer, bool destroy,
                                                         Completion completion) {
    GameObject* g = MakeEffect(templateName);
    if (!g) return nullptr;
    PlaceUnder(*g, parent, position);
    if (auto* sr = g->GetComponent<SpriteRenderer>()) sr->sortingOrder = renderLayer;
    // Only an effect that has an animation reports its end.
    if (auto* anim = g->GetComponent<EffectAnimation>()) {
        Ref<GameObject> ref = g;
        // The object may be gone before the delay ends, so the callback holds a weak reference and
        // tests it before destroying; completion does not depend on that test.
        TweenExt::DelayAction(g, anim->duration, [ref, destroy, completion = std::move(completion)] {
            if (destroy && ref) ref->GetRuntime().Destroy(ref.Get());
            if (completion) completion();
        });
    }
    return g;
}

GameObject* Creator::InstantiatePrefab(const std::string& templateName, GameObject* parent, Vector3 position,
                                       int renderLayer) {
    GameObject* g = MakeEffect(templateName);
    if (!g) return nullptr;
    PlaceUnder(*g, parent, position);
    // Child renderers are included here, whereas the animated variant sets the order on the root
    // object only.
    for (SpriteRenderer* sr : g->GetComponentsInChildren<SpriteRenderer>(true))
        sr->sortingOrder = renderLayer;
    // A plain effect still goes away after its animation, so collected cells do not pile up sprites.
    if (auto* anim = g->GetComponent<EffectAnimation>()) g->GetRuntime().Destroy(g, anim->duration);
    return g;
}

// The object sits at its parent's origin. The sprite is sized to the diameter, so radius 0.5 gives
// a 1 by 1 picture matching a circle of radius 0.5.
GameObject& Creator::CreateKindObject(const GridObjectKind& kind, GameObject* parent, float radius,
                                      bool withCollider) {
    GameObject& g =
        Runtime::Current().CreateObject(kind.picture.empty() ? "GridObject" : kind.picture, parent);
    g.SetLocalPosition({});
    g.SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* sr = g.AddComponent<SpriteRenderer>();
    sr->sprite = LookupSprite(kind.picture);
    sr->size = {2.0f * radius, 2.0f * radius};
    if (withCollider) {
        auto* circle = g.AddComponent<CircleCollider2D>();
        circle->radius = radius;
        // Resting bubbles only answer rays and touches; a fall makes the circle solid.
        circle->isTrigger = true;
    }
    return g;
}

}  // namespace qv
