#pragma once
// How the window's frames are drawn. A GPU draws them almost for free; on a machine without one a
// GL renderer falls back to a software rasteriser that fills every layer on many threads, and a
// plain frame buffer drawn on one thread costs a third of the CPU and a quarter of the memory.

#include <optional>
#include <string_view>

namespace qv {

enum class RenderPath {
    Auto,      // the GPU renderer when a real GPU answers, else the software frame buffer
    Software,  // the software renderer into the window's own frame buffer, no GL anywhere
    Gpu,       // the platform's accelerated renderer (OpenGL, GLES, Direct3D, Metal)
};

// "auto", "software" or "gpu"; nothing for any other word.
std::optional<RenderPath> ParseRenderPath(std::string_view name);
std::string_view RenderPathName(RenderPath path);

}  // namespace qv
