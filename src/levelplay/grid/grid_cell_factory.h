#pragma once
// Making cell objects from the catalog's cell template. A template registered under the catalog's
// cell template name is copied as it is; without one a plain cell is built: the picture of that
// name, a trigger collision circle of the default radius and the GridCell component.

namespace qv {

class GameObject;
class GameObjectsSet;
class GridCell;

class GridCellFactory {
public:
    // Bubble radius of a cell made without a registered template, in world units: eleven bubbles
    // fill the width of a portrait view of half-height 5.
    static constexpr float kDefaultCellRadius = 0.25f;

    // Radius of the template's collision circle.
    static float TemplateRadius(const GameObjectsSet* goSet);
    // A new cell under the parent (or `reuse` moved there), with catalog and radius set.
    static GridCell* Create(GameObject* reuse, const GameObjectsSet* goSet, GameObject* parent, float radius);
};

}  // namespace qv
