#pragma once
// Whether the level's play keys may act now: nothing stands in front of the game (a window,
// message, advertisement or dialog takes every key while it is up) and the game is not paused
// (time stands still: a key must not aim, load or fire what the pause holds).

#include "platform/runtime.h"
#include "platform/ui/modal_layer.h"

namespace qv {

inline bool PlayInputOpen(const Runtime& rt) {
    return !ModalLayerUp(rt) && rt.GetTime().timeScale > 0.0f;
}

}  // namespace qv
