#pragma once
// Which user-interface element lies under a screen point: the front-most raycast target of the
// front-most canvas (canvas order first, then hierarchy order), inside every mask above it.

#include <optional>

#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class Canvas;
class GameObject;
class Runtime;
class UIGraphic;

struct UIRaycastResult {
    Ref<GameObject> gameObject;
    Ref<UIGraphic> graphic;
    Ref<Canvas> canvas;
};

std::optional<UIRaycastResult> RaycastUI(Runtime& rt, Vector2 screenPos);
// The same inside one canvas.
std::optional<UIRaycastResult> RaycastCanvas(Canvas& canvas, Vector2 screenPos);

}  // namespace qv
