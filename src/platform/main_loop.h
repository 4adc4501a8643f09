#pragma once
// Runs a window's frames. On the desktop the loop is ours; in the browser the page's animation
// timer calls each frame, so nothing may wait or block between frames, and RunMainLoop never
// returns there: the objects the frame uses (declared before the call) stay alive until the page
// closes.

#include <functional>

namespace qv {

// Calls frame() once per frame until it returns false.
void RunMainLoop(std::function<bool()> frame);

// True where the host paces frames itself (the browser); a back end must then not wait for its
// frame cap.
bool HostPacesFrames();

// False where the program never ends itself: a browser page stays until the player closes it, and
// a stopped loop would leave a frozen picture. The title then offers no Quit.
bool ProgramCanQuit();

}  // namespace qv
