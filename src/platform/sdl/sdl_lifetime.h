#pragma once
// SDL is started by parts (video for the window, audio for the mixer) and each part stops its own.
// Whatever SDL holds beyond its parts (the desktop bus connection it opens for the screen saver
// and input methods, its hints) is released only by SDL_Quit: the last part to stop calls it.

namespace qv {

// Stops the given SDL subsystems, and SDL itself when no subsystem is left running.
void StopSdlParts(unsigned subsystems);

}  // namespace qv
