#include "platform/input.h"

namespace qv {

void Input::SetPointer(bool down, Vector2 screenPos) {
    rawDown_ = down;
    rawPos_ = screenPos;
}

void Input::AddSecondTouch(Vector2 screenPos) { rawExtra_.push_back(screenPos); }

void Input::SetKey(Key key, bool down) { rawKeys_[Index(key)] = down; }

void Input::BeginFrame() {
    bool wasHeld = pointerHeld_;
    prevPointerPos_ = pointerPos_;
    pointerDown_ = rawDown_ && !wasHeld;
    pointerUp_ = !rawDown_ && wasHeld;
    pointerHeld_ = rawDown_;
    pointerPos_ = rawPos_;

    touches_.clear();
    if (pointerHeld_ || pointerUp_) {
        Touch t;
        t.fingerId = 0;
        t.position = pointerPos_;
        t.deltaPosition = pointerDown_ ? Vector2{} : pointerPos_ - prevPointerPos_;
        if (pointerDown_) {
            t.phase = TouchPhase::Began;
        } else if (pointerUp_) {
            t.phase = TouchPhase::Ended;
        } else {
            t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        touches_.push_back(t);
    }
    int id = 1;
    for (Vector2 p : rawExtra_) touches_.push_back({id++, p, {}, TouchPhase::Stationary});
    rawExtra_.clear();

    prevKeys_ = keys_;
    keys_ = rawKeys_;
    scroll_ = rawScroll_;
    rawScroll_ = 0.0f;
    text_ = std::move(rawText_);
    rawText_.clear();
}

}  // namespace qv
