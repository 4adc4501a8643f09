#pragma once
// Opens the window's renderer for the asked render path and says which one runs and why, so a log
// of a slow run shows at once whether frames went through a software rasteriser.

#include <string>

#include "platform/render_path.h"

struct SDL_Renderer;
struct SDL_Window;

namespace qv {

struct ChosenRenderer {
    SDL_Renderer* renderer = nullptr;
    RenderPath path = RenderPath::Software;  // Software or Gpu, never Auto
    std::string why;                         // what decided it, for the log line
};

// nullptr renderer with error set when no renderer at all can be made for the window.
ChosenRenderer OpenRenderer(SDL_Window* window, RenderPath asked, bool vsync, std::string& error);

}  // namespace qv
