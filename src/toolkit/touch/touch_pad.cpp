/*
 * Turns one pointer's press, drag and release into messages for the targets on the colliders under
 * it, followed by screen-level events. Each handler has SetTouch resolve the point into the shared
 * arguments, then compares the fresh hits with hitList, the colliders found by the previous step.
 * A press records which pointer is followed, and later steps from other pointers send no messages.
 * Release empties both lists, so the next touch starts afresh.
 */
#include "toolkit/touch/touch_pad.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "toolkit/touch/touch_pad_message_target.h"

namespace qv {

TouchPad* TouchPad::Instance() {
    return CurrentService<TouchPad>();
}

void TouchPad::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        // The flag stops this pad from reading input as well, leaving the pad that holds the
        // service as the only one doing so.
        duplicate = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void TouchPad::Update() {
    if (!duplicate && readInput) ReadInput();
}

Camera* TouchPad::CameraMain() {
    return Camera::Main();
}

Vector3 TouchPad::GetWorldTouchPos() const {
    const Camera* cam = CameraMain();
    if (!cam) return {};
    return cam->ScreenToWorldPoint(Vector3{screenTouchPos.x, screenTouchPos.y, 0.0f});
}

void TouchPad::SetTouch(Vector2 position, Vector2 delta, TouchPhase phase) {
    tpea.SetTouch(position, delta, phase, onlyTopCollider, GetRuntime().Physics());
}

bool TouchPad::Contains(const HitList& list, const Ref<Collider2D>& collider) {
    // Compares references, so two colliders on one object count as different hits.
    return std::any_of(list.begin(), list.end(), [&](const Ref<Collider2D>& c) { return c == collider; });
}

void TouchPad::Send(const Ref<Collider2D>& collider, Message message) {
    const Collider2D* c = collider.Get();
    if (!c) return;
    // Collected first: a handler may add, remove or destroy components while we go.
    std::vector<Ref<TouchPadMessageTarget>> targets;
    for (TouchPadMessageTarget* t : c->gameObject().GetComponents<TouchPadMessageTarget>())
        targets.emplace_back(t);
    for (const Ref<TouchPadMessageTarget>& t : targets) {
        // Tested again at the moment of sending, since an earlier handler may have destroyed or
        // disabled this target.
        if (t && t->Enabled()) (t.Get()->*message)(tpea);
    }
}

void TouchPad::OnPointerDown(const PointerEventData& eventData) {
    if (!isActive) {
        isTouched = true;
        return;
    }
    // A second pointer while one is down is ignored.
    if (isTouched) return;
    isTouched = true;
    // SetTouch does not reset firstSelected, so fresh arguments are what forget the previous
    // touch's selection; it then lasts through the whole drag.
    tpea = TouchPadEventArgs{};
    // Both start at the press, so the first drag delta is measured from there.
    screenTouchPos = oldPosition = eventData.position;
    pointerID = eventData.pointerId;
    SetTouch(eventData.position, Vector2{}, TouchPhase::Began);
    // Copied because the next SetTouch refills the hits in the arguments.
    hitList = tpea.hits;
    for (const Ref<Collider2D>& c : hitList) {
        Send(c, &TouchPadMessageTarget::PointerDown);
        // The first hit with a target wins. It is set after that hit's PointerDown, so its handler
        // still sees no selection, and the collider is checked again in case the handler destroyed
        // it.
        if (!tpea.firstSelected && c)
            tpea.firstSelected = c->gameObject().GetComponent<TouchPadMessageTarget>();
    }
    if (dlog) Log::Debug("touch pad: down at ", eventData.position.x, ", ", eventData.position.y);
    ScreenPointerDownEvent(tpea);
}

void TouchPad::OnBeginDrag(const PointerEventData& eventData) {
    if (!isActive) return;
    if (eventData.pointerId != pointerID) {
        hitList = newHitList;
        return;
    }
    screenTouchPos = eventData.position;
    // The delta needs the old position, so that is updated only afterwards.
    SetTouch(eventData.position, eventData.position - oldPosition, TouchPhase::Moved);
    oldPosition = eventData.position;
    newHitList = tpea.hits;
    // The targets found at the press learn that the drag started.
    for (const Ref<Collider2D>& c : hitList) Send(c, &TouchPadMessageTarget::DragBegin);
    ScreenDragEvent(tpea);
    // Becomes the baseline from which OnDrag tells entered colliders from left ones.
    hitList = newHitList;
}

void TouchPad::OnDrag(const PointerEventData& eventData) {
    if (!isActive || eventData.pointerId != pointerID) return;
    screenTouchPos = eventData.position;
    SetTouch(eventData.position, eventData.position - oldPosition, TouchPhase::Moved);
    oldPosition = eventData.position;
    newHitList = tpea.hits;
    // With A and B hit before and B and C now, A gets DragExit, B gets Drag and C gets DragEnter.
    // Exits go out before enters, and hitList must not change until both loops are done.
    for (const Ref<Collider2D>& c : hitList) {
        Send(c, Contains(newHitList, c) ? &TouchPadMessageTarget::Drag : &TouchPadMessageTarget::DragExit);
    }
    for (const Ref<Collider2D>& c : newHitList) {
        if (!Contains(hitList, c)) Send(c, &TouchPadMessageTarget::DragEnter);
    }
    hitList = newHitList;
    ScreenDragEvent(tpea);
}

void TouchPad::OnPointerUp(const PointerEventData& eventData) {
    Release(eventData, true);
}

void TouchPad::OnPointerExit(const PointerEventData& eventData) {
    Release(eventData, false);
}

void TouchPad::OnDrop(const PointerEventData& /*eventData*/) {}

void TouchPad::Release(const PointerEventData& eventData, bool raiseScreenUp) {
    // Any pointer's release ends the touch, even one the pad does not follow.
    isTouched = false;
    if (!isActive || eventData.pointerId != pointerID) return;
    screenTouchPos = eventData.position;
    SetTouch(eventData.position, eventData.position - oldPosition, TouchPhase::Ended);
    oldPosition = eventData.position;
    // Colliders from the previous step hear the release even if the pointer has left them. With A
    // in hitList and the release over B, A gets PointerUp, then B gets PointerUp and DragDrop.
    for (const Ref<Collider2D>& c : hitList) Send(c, &TouchPadMessageTarget::PointerUp);
    newHitList = tpea.hits;
    for (const Ref<Collider2D>& c : newHitList) {
        // A target pressed earlier already heard the release above.
        if (!Contains(hitList, c)) Send(c, &TouchPadMessageTarget::PointerUp);
        Send(c, &TouchPadMessageTarget::DragDrop);
    }
    hitList.clear();
    newHitList.clear();
    if (dlog) Log::Debug("touch pad: up at ", eventData.position.x, ", ", eventData.position.y);
    // The lists are already empty here, but the arguments still hold the hits of the release
    // point.
    if (raiseScreenUp) ScreenPointerUpEvent(tpea);
}

}  // namespace qv
