#pragma once
// Building interface elements in code, as the scenes do: an element is an object with a rectangle.

#include <string>

#include "platform/math.h"

namespace qv {

class Canvas;
class GameObject;
class RectTransform;
class Runtime;

// A root canvas object (with its rectangle) at this sorting order.
Canvas& CreateCanvas(Runtime& rt, const std::string& name, int sortingOrder = 0);
// An element under parent: fixed size at the parent's centre until its anchors are changed.
RectTransform& CreateUIElement(Runtime& rt, const std::string& name, GameObject& parent,
                               Vector2 size = {100, 100}, Vector2 anchoredPosition = {});

}  // namespace qv
