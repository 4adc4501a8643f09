/*
 * Registers a callback that opens a URL through SDL, logging SDL's error and returning false on
 * failure.
 */
#include "platform/sdl/sdl_open_url.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/open_url.h"

namespace qv {

void InstallSdlUrlOpener() {
    SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Warn("SDL_OpenURL: ", SDL_GetError());
        return false;
    });
}

}  // namespace qv
