/*
 * Turns the polled mouse state into press, move, release and scroll steps and passes each on as
 * handler calls. Press picks the handlers for pointer down, click and drag once and keeps them as
 * references; Move and Release work with those until the press ends. Each reference is checked
 * again right before a call, because an earlier handler may have disabled its component. The event
 * systems of a runtime share one list, and Update does its work only in the first one alive.
 */
#include "platform/ui/ui_event_system.h"

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/modal_layer.h"

namespace qv {

namespace {

// The first active handler of kind H on the element or its parents.
template <class H>
Component* FindHandler(GameObject* go) {
    // The object itself is tried before its parents, so the nearest handler wins. A null object
    // gives null.
    for (GameObject* g = go; g; g = g->Parent()) {
        for (const auto& c : g->Components()) {
            if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
        }
    }
    return nullptr;
}

// Resolves a stored handler just before use. The result is null when the component is gone or
// disabled, and also when it lacks H: drag_ is chosen as an IDragHandler and need not handle the
// begin or end of a drag.
template <class H>
H* Live(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->IsActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

GameObject* ObjectOf(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c ? &c->gameObject() : nullptr;
}

}  // namespace

namespace {
// The event systems of a runtime in the order they woke; the first is the one that works.
struct EventSystems {
    std::vector<UIEventSystem*> all;
};
}  // namespace

UIEventSystem* UIEventSystem::Of(const Runtime& rt) {
    const EventSystems* systems = rt.Find<EventSystems>();
    if (!systems) return nullptr;
    for (UIEventSystem* es : systems->all) {
        // Entries leave the list only in OnDestroy, so one that is no longer alive has to be
        // passed over here.
        if (es->IsAlive()) return es;
    }
    return nullptr;
}

UIEventSystem* UIEventSystem::Current() {
    const Runtime* rt = Runtime::CurrentOrNull();
    return rt ? Of(*rt) : nullptr;
}

void UIEventSystem::Awake() {
    // Checked before the push, since afterwards this system could find itself in the list.
    if (Of(GetRuntime())) Log::Warn("a second UI event system on '", gameObject().Name(), "' stays idle");
    GetRuntime().Services().Get<EventSystems>().all.push_back(this);
}

void UIEventSystem::OnDestroy() {
    std::erase(GetRuntime().Services().Get<EventSystems>().all, this);
}

void UIEventSystem::OnDisable() {
    CancelPress();
}

std::optional<UIPointerHit> UIEventSystem::HitAt(Vector2 screenPos) {
    UIEventSystem* es = Current();
    if (!es || !es->IsActiveAndEnabled()) return std::nullopt;
    // While a window or dialog is up the pointer is its own, wherever it presses.
    if (!es->RaycastAt(screenPos) && !ModalLayerUp(es->GetRuntime())) return std::nullopt;
    const Camera* cam = Camera::Main();
    return UIPointerHit{true, cam ? cam->gameObject().Position().z : 0.0f};
}

std::optional<UIRaycastResult> UIEventSystem::RaycastAt(Vector2 screenPos) const {
    auto hit = RaycastUI(GetRuntime(), screenPos);
    // Only the top window's own elements answer while one is up.
    if (hit && hit->gameObject && !ReachableThroughModal(GetRuntime(), *hit->gameObject)) return std::nullopt;
    return hit;
}

bool UIEventSystem::IsPointerOver(const GameObject& element) const {
    const GameObject* over = data_.pointerCurrentRaycast.Get();
    return pressing_ && over && (over == &element || over->IsChildOf(&element));
}

float UIEventSystem::DragThresholdPixels() const {
    // With the threshold at 10, a screen 1920 pixels high needs 10 * 1920 / 960 = 20 pixels of
    // movement.
    return dragThreshold * static_cast<float>(GetRuntime().GetScreen().height) / 960.0f;
}

void UIEventSystem::Update() {
    if (Of(GetRuntime()) != this) return;
    // Layout comes before the pointer steps, so their raycasts test this frame's rectangles.
    Canvas::RootCanvasesBackToFront(GetRuntime(), canvases_);
    for (Canvas* c : canvases_) c->RefreshLayout();
    const Input& in = GetRuntime().GetInput();
    const Vector2 pos = in.MousePosition();
    if (in.GetMouseButtonDown(0)) {
        // A new button down during an open press means its release was never seen. The old press
        // ends first, at its last known position, so its handlers still get their pointer up.
        if (pressing_) Release(lastPos_);
        Press(pos);
    } else if (in.GetMouseButton(0)) {
        if (pressing_) Move(pos);
    } else if (pressing_) {
        // Released this frame, or while this system was not looking.
        Release(pos);
    }
    if (in.ScrollDelta() != 0.0f) Scroll(pos, in.ScrollDelta());
}

void UIEventSystem::Hover(Vector2 pos) {
    // Lets Move skip the raycast while neither the pointer nor any transform has changed.
    hoverGeneration_ = GameObject::TransformGeneration();
    auto hit = RaycastAt(pos);
    data_.pointerCurrentRaycast = hit ? hit->gameObject : Ref<GameObject>{};
}

void UIEventSystem::Press(Vector2 pos) {
    data_ = UIPointerEventData{};
    data_.position = data_.pressPosition = pos;
    lastPos_ = pos;
    pressing_ = true;
    eligibleForClick_ = true;
    Hover(pos);
    GameObject* over = data_.pointerCurrentRaycast.Get();
    // The three searches are independent and may end on different objects, for example a button
    // for press and click and the scroll view around it for the drag.
    press_ = FindHandler<IPointerDownHandler>(over);
    click_ = FindHandler<IPointerClickHandler>(over);
    drag_ = FindHandler<IDragHandler>(over);
    // When nothing takes the pointer down, the object that would be clicked counts as the pressed
    // one.
    data_.pointerPress = press_ ? ObjectOf(press_) : ObjectOf(click_);
    if (auto* h = Live<IPointerDownHandler>(press_)) h->OnPointerDown(data_);
    if (auto* h = Live<IInitializePotentialDragHandler>(drag_)) h->OnInitializePotentialDrag(data_);
}

void UIEventSystem::Move(Vector2 pos) {
    data_.delta = pos - lastPos_;
    data_.position = pos;
    lastPos_ = pos;
    // A still finger is still over the same element, unless the interface moved under it.
    if (data_.delta.x != 0.0f || data_.delta.y != 0.0f ||
        GameObject::TransformGeneration() != hoverGeneration_) {
        Hover(pos);
    }
    // The distance is measured from where the press started, so slow movement adds up. Once begun,
    // the drag lasts until the press ends, even if the pointer comes back.
    if (drag_ && !data_.dragging && Vector2::Distance(pos, data_.pressPosition) >= DragThresholdPixels()) {
        data_.dragging = true;
        if (auto* h = Live<IBeginDragHandler>(drag_)) h->OnBeginDrag(data_);
        // A drag owned by something else ends the press on the element that was pressed.
        if (ObjectOf(press_) && ObjectOf(press_) != ObjectOf(drag_)) {
            if (auto* h = Live<IPointerUpHandler>(press_)) h->OnPointerUp(data_);
            press_.Reset();
            eligibleForClick_ = false;
        }
    }
    // The step that starts a drag also sends the first OnDrag. Its delta covers that step only,
    // not the whole way from the press position.
    if (data_.dragging && (data_.delta.x != 0.0f || data_.delta.y != 0.0f)) {
        if (auto* h = Live<IDragHandler>(drag_)) h->OnDrag(data_);
    }
}

void UIEventSystem::Release(Vector2 pos) {
    data_.delta = pos - lastPos_;
    data_.position = pos;
    Hover(pos);
    // The pointer no longer counts as over anything once it is up.
    pressing_ = false;
    // With pressing_ already cleared, a handler that disables this system does not cause a second
    // pointer up through CancelPress.
    if (auto* h = Live<IPointerUpHandler>(press_)) h->OnPointerUp(data_);
    // The handler is searched again under the release point and must be the component found at the
    // press. Sliding from a button's caption to its background therefore still clicks, as both
    // lead to the same button.
    Component* clickNow = FindHandler<IPointerClickHandler>(data_.pointerCurrentRaycast.Get());
    if (eligibleForClick_ && clickNow && click_.Get() == clickNow) {
        if (auto* h = Live<IPointerClickHandler>(click_)) h->OnPointerClick(data_);
    }
    if (data_.dragging) {
        if (auto* h = Live<IEndDragHandler>(drag_)) h->OnEndDrag(data_);
    }
    press_.Reset();
    click_.Reset();
    drag_.Reset();
    data_.dragging = false;
    eligibleForClick_ = false;
}

// Ends an open press without a click. Pointer up and end drag go out with the data of the last
// step, and no new raycast is made.
void UIEventSystem::CancelPress() {
    if (!pressing_) return;
    pressing_ = false;
    if (auto* h = Live<IPointerUpHandler>(press_)) h->OnPointerUp(data_);
    if (data_.dragging) {
        if (auto* h = Live<IEndDragHandler>(drag_)) h->OnEndDrag(data_);
    }
    press_.Reset();
    click_.Reset();
    drag_.Reset();
    data_.dragging = false;
}

void UIEventSystem::Scroll(Vector2 pos, float delta) {
    auto hit = RaycastAt(pos);
    Component* target = FindHandler<IScrollHandler>(hit ? hit->gameObject.Get() : nullptr);
    if (!target) return;
    // A copy, so that scrolling during a press leaves the position and delta of that press alone.
    UIPointerEventData scroll = data_;
    scroll.position = pos;
    scroll.scrollDelta = delta;
    // The cast cannot give null, because FindHandler chose the component by the same cast.
    dynamic_cast<IScrollHandler*>(target)->OnScroll(scroll);
}

}  // namespace qv
