#include "presentation/shell/application_quit.h"

#include "platform/runtime.h"

namespace qv {

// The frame loop ends after this frame and the program exits with code 0.
void ApplicationQuit::Quit() {
    GetRuntime().RequestQuit();
}

void ApplicationQuit::Update() {
    if (GetRuntime().GetInput().GetKeyDown(Key::Escape)) Quit();
}

}  // namespace qv
