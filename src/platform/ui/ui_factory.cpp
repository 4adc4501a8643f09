/*
 * Creates a game object, gives it a rectangle and, for a root, a canvas, and returns the component
 * the caller will go on to set up.
 */
#include "platform/ui/ui_factory.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace qv {

Canvas& CreateCanvas(Runtime& rt, const std::string& name, int sortingOrder) {
    GameObject& go = rt.CreateObject(name);
    go.AddComponent<RectTransform>();
    Canvas* c = go.AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return *c;
}

RectTransform& CreateUIElement(Runtime& rt, const std::string& name, GameObject& parent, Vector2 size,
                               Vector2 anchoredPosition) {
    GameObject& go = rt.CreateObject(name, &parent);
    RectTransform* r = go.AddComponent<RectTransform>();
    // Only size and position are set; the anchors and pivot keep the defaults of RectTransform.
    r->sizeDelta = size;
    r->anchoredPosition = anchoredPosition;
    return *r;
}

}  // namespace qv
