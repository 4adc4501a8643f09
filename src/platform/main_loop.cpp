/*
 * A plain blocking loop, so any waiting must happen inside frame() itself.
 */
#include "platform/main_loop.h"

namespace qv {

void RunMainLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

bool HostPacesFrames() {
    return false;
}

bool ProgramCanQuit() {
    return true;
}

}  // namespace qv
