// Feeding the touch pad from the runtime's Input: a press of a pointer gives pointer down, its
// first movement begin drag followed by drag, every later movement a drag, and its release
// pointer up. Presses the user interface takes are not followed at all.

#include <algorithm>

#include "platform/input.h"
#include "platform/runtime.h"
#include "toolkit/touch/touch_manager.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {

void TouchPad::ReadInput() {
    ReadMainPointer();
    ReadExtraTouches();
}

void TouchPad::ReadMainPointer() {
    const Input& in = GetRuntime().GetInput();
    const Vector2 pos = in.MousePosition();
    if (in.GetMouseButtonDown(0)) {
        mainPressed = !TouchManager::UiTakesPointer(pos);
        mainDragging = false;
        mainLastPos = pos;
        if (mainPressed) OnPointerDown({0, pos});
    } else if (in.GetMouseButton(0)) {
        if (!mainPressed || pos == mainLastPos) return;
        mainLastPos = pos;
        if (!mainDragging) {
            mainDragging = true;
            OnBeginDrag({0, pos});
        }
        OnDrag({0, pos});
    } else if (mainPressed) {
        // Released this frame, or while the pad was switched off and saw no frames.
        OnPointerUp({0, pos});
        mainPressed = mainDragging = false;
    }
}

// Extra fingers carry no movement of their own in Input, so they only go down and up.
void TouchPad::ReadExtraTouches() {
    const Input& in = GetRuntime().GetInput();
    std::vector<FingerState> now;
    for (int i = 0; i < in.TouchCount(); ++i) {
        const Touch& t = in.GetTouch(i);
        if (t.fingerId > 0) now.push_back({t.fingerId, t.position});
    }
    const auto has = [](const std::vector<FingerState>& list, int id) {
        return std::any_of(list.begin(), list.end(), [id](const FingerState& f) { return f.id == id; });
    };
    for (const FingerState& f : extraDown) {
        if (f.followed && !has(now, f.id)) OnPointerUp({f.id, f.position});
    }
    std::vector<FingerState> down;
    for (FingerState f : now) {
        const auto before = std::find_if(extraDown.begin(), extraDown.end(),
                                         [&](const FingerState& e) { return e.id == f.id; });
        if (before != extraDown.end()) {
            f.followed = before->followed;
        } else {
            f.followed = !TouchManager::UiTakesPointer(f.position);
            if (f.followed) OnPointerDown({f.id, f.position});
        }
        down.push_back(f);
    }
    extraDown = std::move(down);
}

}  // namespace qv
