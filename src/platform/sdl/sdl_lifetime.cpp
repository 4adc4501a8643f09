/*
 * Quits subsystems first, so SDL_WasInit can show whether any remain.
 */
#include "platform/sdl/sdl_lifetime.h"

#include <SDL.h>

namespace qv {

void StopSdlParts(unsigned subsystems) {
    SDL_QuitSubSystem(subsystems);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace qv
