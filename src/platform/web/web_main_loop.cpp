#include <emscripten.h>

#include "platform/main_loop.h"

namespace qv {

namespace {
std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
}

void CallFrame() {
    if (!Frame()()) {
        emscripten_cancel_main_loop();
        Frame() = nullptr;
    }
}
}  // namespace

void RunMainLoop(std::function<bool()> frame) {
    Frame() = std::move(frame);
    // 0 frames per second: the browser's requestAnimationFrame sets the pace. The call does not
    // return (simulated infinite loop), which keeps the caller's stack and its objects alive.
    emscripten_set_main_loop(CallFrame, 0, 1);
}

bool HostPacesFrames() {
    return true;
}

bool ProgramCanQuit() {
    return false;
}

}  // namespace qv
