#pragma once
// Base of world objects that react to the touch pad (grid cells, the shot bubble). The pad sends
// its messages to every enabled target on the object whose collider is under the finger; each
// message raises the owner's callback of the same name when one is set (one handler each).

#include <functional>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class GameObject;
class TouchPadEventArgs;

class TouchPadMessageTarget : public Component {
public:
    using Handler = std::function<void(const TouchPadEventArgs&)>;

    Handler PointerDownEvent;
    Handler DragBeginEvent;
    Handler DragEnterEvent;
    Handler DragExitEvent;
    Handler DragDropEvent;
    Handler PointerUpEvent;
    Handler DragEvent;
    // Shown as the drag icon when set.
    Ref<GameObject> dataIcon;

    void PointerDown(const TouchPadEventArgs& tpea) { Raise(PointerDownEvent, tpea); }
    void DragBegin(const TouchPadEventArgs& tpea) { Raise(DragBeginEvent, tpea); }
    void DragEnter(const TouchPadEventArgs& tpea) { Raise(DragEnterEvent, tpea); }
    void DragExit(const TouchPadEventArgs& tpea) { Raise(DragExitEvent, tpea); }
    void DragDrop(const TouchPadEventArgs& tpea) { Raise(DragDropEvent, tpea); }
    void PointerUp(const TouchPadEventArgs& tpea) { Raise(PointerUpEvent, tpea); }
    void Drag(const TouchPadEventArgs& tpea) { Raise(DragEvent, tpea); }

    GameObject* GetDataIcon() const { return dataIcon.Get(); }
    GameObject& GetGameObject() const { return gameObject(); }

private:
    static void Raise(const Handler& handler, const TouchPadEventArgs& tpea) {
        if (handler) handler(tpea);
    }
};

}  // namespace qv
