#pragma once
// Making the scene objects of level play from names: effects where objects are collected or hit,
// and the objects of grid-object kinds. Effect and label templates are registered by name by the
// code that draws them (and by the special bubbles); an unregistered name still gives a plain
// sprite effect, so a level never loses an effect step because the art is missing.

#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/template.h"

namespace qv {

class GameObject;
struct GridObjectKind;

class Creator {
public:
    using Completion = std::function<void()>;
    using BehaviourFactory = std::function<void(GameObject& object)>;

    static constexpr float kDefaultEffectSeconds = 0.5f;

    static void RegisterTemplate(const std::string& name, Template t);
    static const Template* FindTemplate(const std::string& name);
    // Special behaviours a bubble kind names ("absorbs", ...), added to each bubble of the kind.
    static void RegisterBehaviour(const std::string& name, BehaviourFactory factory);
    static void AddBehaviours(GameObject& object, const std::vector<std::string>& names);
    static void ClearRegistrations();

    // An animated effect at a world position. With a parent it takes the parent's world scale and
    // becomes its child. When its animation ends it is destroyed (if destroy) and completion runs.
    static GameObject* InstantiateAnimatedPrefabAtPosition(const std::string& templateName,
                                                           GameObject* parent, Vector3 position,
                                                           int renderLayer, bool destroy,
                                                           Completion completion);
    // An effect under a parent whose every sprite draws at the layer; it lives as its template says.
    static GameObject* InstantiatePrefab(const std::string& templateName, GameObject* parent,
                                         Vector3 position, int renderLayer);

    // A bare object for a grid-object kind under the parent: its sprite (by picture name, drawn
    // at `size`) and a collision circle of the radius, at local position 0 and local scale 1.
    static GameObject& CreateKindObject(const GridObjectKind& kind, GameObject* parent, float radius,
                                        bool withCollider);
};

}  // namespace qv
