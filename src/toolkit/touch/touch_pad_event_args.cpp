/*
 * Resolves a screen point into a world position and the colliders under it, and keeps the drag
 * state that message handlers read. SetTouch asks for any covering interface element, converts the
 * point through the main camera, queries physics there and then records the movement. The shorter
 * overload only supplies the current runtime's physics.
 */
#include "toolkit/touch/touch_pad_event_args.h"

#include <cmath>
#include <limits>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/runtime.h"
#include "toolkit/touch/touch_manager.h"
#include "toolkit/touch/touch_pad_message_target.h"

namespace qv {

namespace {

constexpr float kHighest = std::numeric_limits<float>::max();
constexpr float kLowest = std::numeric_limits<float>::lowest();

}  // namespace

void TouchPadEventArgs::SetTouch(Vector2 position, Vector2 deltaPosition, TouchPhase phase,
                                 bool onlyTopCollider) {
    SetTouch(position, deltaPosition, phase, onlyTopCollider, Runtime::Current().Physics());
}

void TouchPadEventArgs::SetTouch(Vector2 position, Vector2 deltaPosition, TouchPhase phase,
                                 bool onlyTopCollider, Physics2D& physics) {
    const Camera* cam = Camera::Main();
    // Without a camera, depths come out at the largest float for ordinary z values, which is not
    // above uiDepth, so nothing is hidden.
    const float camZ = cam ? cam->gameObject().Position().z : kLowest;
    // How far in front of the camera the covering user-interface element lies; world objects
    // further away than that are hidden behind it.
    float uiDepth = kHighest;
    if (const auto ui = TouchManager::UiHitAt(position)) uiDepth = cam ? ui->worldZ - camZ : kHighest;

    touchPos = position;
    // Without a camera the previous world position stays and is queried again.
    if (cam) wPos = cam->ScreenToWorldPoint(Vector3{position.x, position.y, 0.0f});

    hits.clear();
    const std::vector<Collider2D*> under = physics.OverlapPointAll(wPos.XY());
    if (onlyTopCollider) {
        // Takes the first collider not hidden, so the query's order decides which one counts as
        // front-most. With the camera at z -10 and an element at -2, uiDepth is 8: a collider at 0
        // is skipped, one at -3 is taken.
        for (Collider2D* c : under) {
            if (c->gameObject().Position().z - camZ > uiDepth) continue;
            hits.emplace_back(c);
            break;
        }
    } else {
        hits.assign(under.begin(), under.end());
    }

    touchDeltaPosRaw = deltaPosition;
    // Presses and releases leave the last drag direction and axis as they were.
    if (phase == TouchPhase::Moved) {
        lastDragDir = deltaPosition;
        priorityAxe = GetPriorityOneDirAbs(deltaPosition);
    }
}

GameObject* TouchPadEventArgs::GetIconDrag() const {
    const TouchPadMessageTarget* first = firstSelected.Get();
    return first ? first->GetDataIcon() : nullptr;
}

Vector2 TouchPadEventArgs::GetPriorityOneDirAbs(Vector2 dir) {
    // Signs are ignored and a tie goes to the vertical: (-5, 2) gives (1, 0), (3, 3) gives (0, 1).
    return std::fabs(dir.x) > std::fabs(dir.y) ? Vector2{1.0f, 0.0f} : Vector2{0.0f, 1.0f};
}

}  // namespace qv
