#pragma once
// What the map's decorations need to know of the level map: where the level button the player
// plays next is, and which canvas the map is drawn on. The map controller implements it beside
// Component; the decorations find it with FindObjectOfType<IMapButtons>().

#include <optional>

#include "platform/math.h"

namespace qv {

class Canvas;

class IMapButtons {
public:
    virtual ~IMapButtons() = default;
    // World position of the active level button (screen pixels on a canvas), or none.
    virtual std::optional<Vector3> ActiveButtonWorldPosition() const = 0;
    // The canvas the map's buttons are on, or nullptr.
    virtual Canvas* MapCanvas() const = 0;
};

}  // namespace qv
