#include "presentation/effects/rotate_avatar.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/time_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "progression/map/map_buttons.h"

namespace qv {

float RotateAvatar::LerpAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * Mathf::Clamp01(t);
}

void RotateAvatar::Awake() {
    Group = gameObject().GetComponent<RectTransform>();
}

IMapButtons* RotateAvatar::Map() {
    if (!mapOwner_) {
        auto* found = GetRuntime().FindObjectOfType<IMapButtons>();
        mapOwner_ = dynamic_cast<Component*>(found);
    }
    return dynamic_cast<IMapButtons*>(mapOwner_.Get());
}

void RotateAvatar::Update() {
    IMapButtons* map = Map();
    RectTransform* group = Group.Get();
    if (!map || !group) return;
    activeButton = map->ActiveButtonWorldPosition();
    if (!mainCanvas) mainCanvas = map->MapCanvas();
    if (!activeButton || !mainCanvas) return;

    // Laid out before it is moved, so the move counts as a change of its anchored position rather
    // than being undone by a first layout.
    group->Refresh();
    gameObject().SetPosition(*activeButton);
    group->Refresh();
    topHalf = flip && group->anchoredPosition.y > 0.0f;
    groupAngleZ = LerpAngle(groupAngleZ, topHalf ? 180.0f : 0.0f, kTurnRate * Time::deltaTime());
    // Last frame's turn of the group, undone inside it: the picture follows one frame behind.
    if (RectTransform* mask = maskRect.Get())
        mask->gameObject().SetLocalRotationZ(-gameObject().LocalRotationZ());
    const float sway = kSwayDegrees * std::sin(kSwaySpeed * static_cast<float>(Time::time()));
    gameObject().SetLocalRotationZ(rotate ? groupAngleZ + sway : (topHalf ? 180.0f : 0.0f));
}

}  // namespace qv
