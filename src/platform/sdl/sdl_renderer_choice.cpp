#include "platform/sdl/sdl_renderer_choice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace qv {

namespace {

// A GPU that Linux exposes shows up as a DRM device; without one, GL can only be a software
// rasteriser. Elsewhere the accelerated renderer is trusted, and checked by name below.
bool GpuDeviceVisible() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::error_code ec;
    for (const char* path : {"/dev/dri", "/dev/nvidia0"}) {
        if (std::filesystem::exists(path, ec)) return true;
    }
    return false;
#else
    return true;
#endif
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The name of the GL implementation behind an OpenGL renderer ("llvmpipe (LLVM 15.0.6, 256 bits)"),
// or empty for other renderers.
std::string GlImplementation(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftwareRasteriser(const std::string& glName) {
    const std::string n = Lower(glName);
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"}) {
        if (n.find(word) != std::string::npos) return true;
    }
    return false;
}

int DriverIndex(std::string_view name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && Lower(info.name) == Lower(name)) return i;
    }
    return -1;
}

SDL_Renderer* OpenGpu(SDL_Window* window, const char* driver, bool vsync) {
    const Uint32 flags = static_cast<Uint32>(SDL_RENDERER_ACCELERATED) |
                         (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    const int index = driver ? DriverIndex(driver) : -1;
    if (driver && index < 0) return nullptr;
    return SDL_CreateRenderer(window, index, flags);
}

// SDL presents a software renderer through a GL texture unless told not to; the hint has to be set
// before the window's surface is first made. Where the platform has no plain frame buffer (some
// Wayland set-ups) the texture route is the one left.
SDL_Renderer* OpenSoftware(SDL_Window* window) {
    const int index = DriverIndex("software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE)) return r;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    return SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE);
}

}  // namespace

ChosenRenderer OpenRenderer(SDL_Window* window, RenderPath asked, bool vsync, std::string& error) {
    ChosenRenderer out;
    // SDL's own variable still names a driver for whoever sets it.
    const char* envDriver = SDL_getenv("SDL_RENDER_DRIVER");
    std::string env = envDriver ? Lower(envDriver) : "";
    if (asked == RenderPath::Auto && !env.empty()) {
        asked = env == "software" ? RenderPath::Software : RenderPath::Gpu;
        out.why = "SDL_RENDER_DRIVER=" + env;
    }
    const char* gpuDriver = (!env.empty() && env != "software") ? envDriver : nullptr;

    if (asked == RenderPath::Auto) {
        if (!GpuDeviceVisible()) {
            asked = RenderPath::Software;
            out.why = "no GPU device found";
        } else if (SDL_Renderer* r = OpenGpu(window, nullptr, vsync)) {
            const std::string gl = GlImplementation(r);
            if (IsSoftwareRasteriser(gl)) {
                SDL_DestroyRenderer(r);
                asked = RenderPath::Software;
                out.why = "the GPU renderer is the software rasteriser " + gl;
            } else {
                out.renderer = r;
                out.path = RenderPath::Gpu;
                out.why = gl.empty() ? "a GPU was found" : "a GPU was found: " + gl;
                return out;
            }
        } else {
            asked = RenderPath::Software;
            out.why = std::string("the GPU renderer could not start: ") + SDL_GetError();
        }
    } else if (out.why.empty()) {
        out.why = "asked for with --renderer";
    }

    if (asked == RenderPath::Gpu) {
        if ((out.renderer = OpenGpu(window, gpuDriver, vsync))) {
            out.path = RenderPath::Gpu;
            return out;
        }
        out.why += std::string("; the GPU renderer could not start: ") + SDL_GetError();
    }
    if ((out.renderer = OpenSoftware(window))) {
        out.path = RenderPath::Software;
        return out;
    }
    // Last resort: whatever SDL can make of this window.
    if ((out.renderer = SDL_CreateRenderer(window, -1, 0))) {
        SDL_RendererInfo info;
        const bool soft =
            SDL_GetRendererInfo(out.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        out.path = soft ? RenderPath::Software : RenderPath::Gpu;
        out.why += "; the asked renderer could not start";
        return out;
    }
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return out;
}

}  // namespace qv
