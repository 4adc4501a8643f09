/*
 * Keeps a list of cameras per runtime, filled by Awake and pruned by OnDestroy, and picks the main
 * camera from it. Conversions between screen and world go through viewport coordinates, and z
 * passes through unchanged.
 */
#include "platform/camera.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/runtime.h"

namespace qv {

namespace {
// A runtime's cameras in the order they were made, so two runtimes never see each other's.
struct Cameras {
    std::vector<Ref<Camera>> list;
};
}  // namespace

Camera* Camera::Main() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? MainOf(*rt) : nullptr;
}

Camera* Camera::MainOf(Runtime& rt) {
    auto& cams = rt.Services().Get<Cameras>().list;
    // Emptied references are dropped first, because the loop below dereferences each entry.
    std::erase_if(cams, [](const Ref<Camera>& c) { return !c; });
    for (auto& c : cams) {
        if (c->IsActiveAndEnabled()) return c.Get();
    }
    return nullptr;
}

void Camera::Awake() {
    GetRuntime().Services().Get<Cameras>().list.push_back(this);
}
void Camera::OnDestroy() {
    std::erase_if(GetRuntime().Services().Get<Cameras>().list,
                  [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

float Camera::Aspect() const {
    const Screen& s = GetRuntime().GetScreen();
    // A screen without height counts as square, which avoids a division by zero.
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = gameObject().Position();
    float h = orthographicSize * 2.0f;
    float w = h * Aspect();
    // Viewport 0.5 is the camera's own position. With orthographicSize 5 on an 800 by 400 screen,
    // h is 10 and w is 20, so a viewport x of 1 lies 10 units right of the centre.
    return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    Vector3 c = gameObject().Position();
    float h = orthographicSize * 2.0f;
    float w = h * Aspect();
    return {(p.x - c.x) / w + 0.5f, (p.y - c.y) / h + 0.5f, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Screen& sc = GetRuntime().GetScreen();
    // Sizes below 1 count as 1, so an empty screen does not divide by zero.
    return {s.x / std::max(1, sc.width), s.y / std::max(1, sc.height), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Screen& sc = GetRuntime().GetScreen();
    return {v.x * sc.width, v.y * sc.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}
Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    return ViewportToScreenPoint(WorldToViewportPoint(w));
}

}  // namespace qv
