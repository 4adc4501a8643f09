#pragma once
// The touch state as the board reads it, backed by a touch pad (the scene's TouchPad::Instance
// unless one is given). Without a pad the screen reads as not touched and switching does nothing.

#include "levelplay/board/board_services.h"
#include "platform/object_ref.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {

class TouchPadState final : public ITouchState {
public:
    TouchPadState() = default;
    explicit TouchPadState(TouchPad* pad) : pad_(pad) {}

    bool IsTouched() const override {
        const TouchPad* p = Pad();
        return p && p->IsTouched();
    }
    void SetTouchActivity(bool active) override {
        if (TouchPad* p = Pad()) p->SetTouchActivity(active);
    }

private:
    TouchPad* Pad() const { return pad_ ? pad_.Get() : TouchPad::Instance(); }

    Ref<TouchPad> pad_;
};

}  // namespace qv
