#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/draw/draw_list_builder.h"
#include "platform/draw/repaint_regions.h"
#include "platform/log.h"
#include "platform/main_loop.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_draw_player.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_lifetime.h"
#include "platform/sdl/sdl_renderer_choice.h"
#include "platform/sdl/sdl_scaled_textures.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_textures.h"

namespace qv {

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool imageStarted = false;
    std::unique_ptr<SdlTextCache> text;
    std::unique_ptr<SdlSpriteTextures> sprites;
    std::unique_ptr<SdlScaledTextures> scaled;
    std::unique_ptr<DrawListBuilder> builder;
    std::unique_ptr<SdlDrawPlayer> player;
    DrawList list;
    RepaintRegions regions;
    // Window pixels shown by the next present: the repainted boxes, or everything.
    std::vector<SDL_Rect> presentRects;
    bool presentAll = false;
    // GPU path: the frame kept in a texture of the game area's size, so that a frame repaints only
    // what changed there and the window gets one copy of it (none when it cannot be made).
    SDL_Texture* frameTexture = nullptr;
    int frameTextureW = 0, frameTextureH = 0;
    bool frameTextureFailed = false;
    std::int64_t frames = 0;
    SdlInputFeeder input;
    PointerMapping mapping;
    Uint64 lastFrameStart = 0;
    Uint64 nextFrameAt = 0;
    // Full screen as a borderless window over the display (where no window manager frames the
    // window), and the window's place and size before full screen, given back when it leaves.
    bool borderless = false;
    SDL_Rect windowed{0, 0, 0, 0};

    ~Impl() {
        // Textures belong to the renderer: release them before it.
        if (frameTexture) SDL_DestroyTexture(frameTexture);
        player.reset();
        builder.reset();
        sprites.reset();
        scaled.reset();
        text.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (imageStarted) IMG_Quit();
        if (videoStarted) StopSdlParts(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

namespace {
// Textures of sprites nobody holds any more are released this often (frames).
constexpr std::int64_t kPurgeEvery = 60;

double Seconds(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The largest rectangle of the design aspect that fits the drawable size, centred.
PixelRect Letterbox(int outW, int outH, int designW, int designH) {
    PixelRect r;
    if (outW <= 0 || outH <= 0 || designW <= 0 || designH <= 0) return r;
    double aspect = static_cast<double>(designW) / designH;
    if (static_cast<double>(outW) / outH > aspect) {
        r.h = outH;
        r.w = static_cast<int>(std::lround(outH * aspect));
    } else {
        r.w = outW;
        r.h = static_cast<int>(std::lround(outW / aspect));
    }
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

// Scales the design size down to fit the display it opens on.
void FitToDisplay(int& w, int& h) {
    // The dummy driver's made-up display says nothing about where the picture goes.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "dummy") return;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    double limit = std::min(usable.w * 0.95 / w, usable.h * 0.92 / h);
    if (limit < 1.0) {
        w = static_cast<int>(w * limit);
        h = static_cast<int>(h * limit);
    }
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(Runtime& rt, const SdlBackendSettings& settings,
                                               std::string& error) {
    auto b = std::make_unique<SdlBackend>(rt, settings, Token{});
    if (!b->Open(error)) return nullptr;
    return b;
}

SdlBackend::SdlBackend(Runtime& rt, const SdlBackendSettings& settings, Token)
    : rt_(rt), settings_(settings), impl_(std::make_unique<Impl>()) {}

SdlBackend::~SdlBackend() {
    rt_.SetRenderHook({});
}

bool SdlBackend::Open(std::string& error) {
    Impl& m = *impl_;
    if (settings_.designWidth <= 0 || settings_.designHeight <= 0) {
        error = "window design size must be positive";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    m.videoStarted = true;
    // Without a display SDL falls back to drivers that show nothing; a player would face a game
    // running where nobody can see it. Those drivers are only for whoever asks for them by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string current = driver ? driver : "";
    if ((current == "dummy" || current == "offscreen" || current == "evdev") && !(asked && *asked)) {
        error = "no display to open a window on (video driver '" + current +
                "'); is DISPLAY or WAYLAND_DISPLAY set?";
        return false;
    }
    m.imageStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    int w = settings_.designWidth, h = settings_.designHeight;
    if (settings_.windowWidth > 0 && settings_.windowHeight > 0) {
        w = settings_.windowWidth;
        h = settings_.windowHeight;
    } else if (!settings_.hidden) {
        FitToDisplay(w, h);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m.window = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                flags);
    if (!m.window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m.window, 180, 320);

    ChosenRenderer chosen = OpenRenderer(m.window, settings_.renderPath, settings_.vsync, error);
    if (!chosen.renderer) return false;
    m.renderer = chosen.renderer;
    path_ = chosen.path;
    Log::Info(path_ == RenderPath::Software ? "frames drawn by the software frame buffer on one thread"
                                            : "frames drawn by the GPU renderer " + RendererName(),
              " (", chosen.why, ")");
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);

    m.text = std::make_unique<SdlTextCache>(m.renderer);
    if (!m.text->Open(settings_.fontPath, settings_.boldFontPath, error)) return false;
    // The software renderer copies fastest between pictures of the window's own format; the GPU
    // takes the sprites' bytes as they are and stretches for free.
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    if (path_ == RenderPath::Software) {
        format = SDL_PIXELFORMAT_ARGB8888;
        m.scaled = std::make_unique<SdlScaledTextures>(m.renderer, format);
    }
    m.sprites = std::make_unique<SdlSpriteTextures>(m.renderer, format);
    m.builder = std::make_unique<DrawListBuilder>(*m.text);
    m.player = std::make_unique<SdlDrawPlayer>(m.renderer, *m.text, *m.sprites, m.scaled.get());

    UpdateGameArea();
    rt_.SetRenderHook([this] { DrawFrame(); });
    m.lastFrameStart = SDL_GetPerformanceCounter();
    m.nextFrameAt = m.lastFrameStart;
    Log::Debug("window ", w, "x", h, ", renderer ", RendererName());
    return true;
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info;
    if (impl_->renderer && SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name) return info.name;
    return "";
}

void SdlBackend::UpdateGameArea() {
    Impl& m = *impl_;
    int outW = 0, outH = 0, winW = 0, winH = 0;
    SDL_GetRendererOutputSize(m.renderer, &outW, &outH);
    SDL_GetWindowSize(m.window, &winW, &winH);
    area_ = Letterbox(outW, outH, settings_.designWidth, settings_.designHeight);
    // A new window size brings a new frame buffer: nothing of the last picture is left in it.
    if (outW != m.mapping.drawableW || outH != m.mapping.drawableH) repaintAll_ = true;
    m.mapping.drawableW = outW;
    m.mapping.drawableH = outH;
    m.mapping.pixelsPerPointX = winW > 0 ? static_cast<float>(outW) / winW : 1.0f;
    m.mapping.pixelsPerPointY = winH > 0 ? static_cast<float>(outH) / winH : 1.0f;
    m.mapping.area = area_;

    Screen& screen = rt_.GetScreen();
    screen.width = std::max(1, area_.w);
    screen.height = std::max(1, area_.h);
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(m.window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        screen.dpi = ddpi * m.mapping.pixelsPerPointX;
    }
}

// F11 asks the window manager for full screen (SDL's desktop full screen). Where no window manager
// frames the window, nobody would answer: SDL takes the display's size as granted while the window
// keeps its own, and the game is drawn for a size it does not have. There the window is placed
// over the whole display without a border instead. Leaving gives back the window's place and size.
void SdlBackend::ToggleFullscreen() {
    Impl& m = *impl_;
    if (SDL_GetWindowFlags(m.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(m.window, 0);
        if (m.windowed.w > 0 && m.windowed.h > 0) {
            SDL_SetWindowSize(m.window, m.windowed.w, m.windowed.h);
        } else {
            SDL_SetWindowSize(m.window, settings_.designWidth, settings_.designHeight);
        }
    } else if (m.borderless) {
        SDL_SetWindowBordered(m.window, SDL_TRUE);
        SDL_SetWindowSize(m.window, m.windowed.w, m.windowed.h);
        SDL_SetWindowPosition(m.window, m.windowed.x, m.windowed.y);
        m.borderless = false;
    } else {
        SDL_GetWindowPosition(m.window, &m.windowed.x, &m.windowed.y);
        SDL_GetWindowSize(m.window, &m.windowed.w, &m.windowed.h);
        int top = 0, left = 0, bottom = 0, right = 0;
        const bool framed = SDL_GetWindowBordersSize(m.window, &top, &left, &bottom, &right) == 0 &&
                            (top > 0 || left > 0 || bottom > 0 || right > 0);
        SDL_Rect display{};
        const int index = std::max(0, SDL_GetWindowDisplayIndex(m.window));
        if (framed || SDL_GetDisplayBounds(index, &display) != 0) {
            SDL_SetWindowFullscreen(m.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_SetWindowBordered(m.window, SDL_FALSE);
            SDL_SetWindowPosition(m.window, display.x, display.y);
            SDL_SetWindowSize(m.window, display.w, display.h);
            m.borderless = true;
        }
    }
    UpdateGameArea();
}

TextMetrics& SdlBackend::Metrics() {
    return *impl_->text;
}

bool SdlBackend::IsFullscreen() const {
    return impl_->borderless || (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

Vector2 SdlBackend::ToWindowPoint(Vector2 screen) const {
    const PointerMapping& map = impl_->mapping;
    float dx = static_cast<float>(map.area.x) + screen.x;
    float dy = static_cast<float>(map.area.y + map.area.h) - screen.y;
    return {dx / map.pixelsPerPointX, dy / map.pixelsPerPointY};
}

void SdlBackend::PushPointer(Vector2 screen, bool down) {
    Vector2 p = ToWindowPoint(screen);
    PushMouse(p.x, p.y, down);
}

void SdlBackend::PushMouse(float windowX, float windowY, bool down) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(impl_->window);
    e.motion.x = static_cast<Sint32>(windowX);
    e.motion.y = static_cast<Sint32>(windowY);
    SDL_PushEvent(&e);
    SDL_Event b{};
    b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    b.button.windowID = e.motion.windowID;
    b.button.button = SDL_BUTTON_LEFT;
    b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    b.button.x = e.motion.x;
    b.button.y = e.motion.y;
    SDL_PushEvent(&b);
}

void SdlBackend::PushFinger(int finger, float x, float y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = down ? 1.0f : 0.0f;
    e.tfinger.windowID = SDL_GetWindowID(impl_->window);
    SDL_PushEvent(&e);
}

void SdlBackend::PushKey(Key key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(impl_->window);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SdlKeyFor(key);
    SDL_PushEvent(&e);
}

void SdlBackend::PushWindowClose() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void SdlBackend::HandleEvents() {
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            if (!closeRequest_ || closeRequest_()) quit_ = true;
        } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                 e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            UpdateGameArea();
        } else if ((e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) ||
                   e.type == SDL_RENDER_TARGETS_RESET) {
            repaintAll_ = true;
        } else if (m.input.Handle(e, m.mapping)) {
            ToggleFullscreen();
        }
    }
}

bool SdlBackend::BeginFrame(Runtime& rt) {
    Impl& m = *impl_;
    Uint64 now = SDL_GetPerformanceCounter();
    frameTime_ = static_cast<float>(Seconds(now - m.lastFrameStart));
    m.lastFrameStart = now;
    HandleEvents();
    UpdateGameArea();
    m.input.Feed(rt.GetInput());
    if (quit_) {
        rt.RequestQuit();
        return false;
    }
    return true;
}

bool SdlBackend::KeepFrameTexture() {
    Impl& m = *impl_;
    if (path_ != RenderPath::Gpu || m.frameTextureFailed || area_.w <= 0 || area_.h <= 0) return false;
    if (m.frameTexture && m.frameTextureW == area_.w && m.frameTextureH == area_.h) return true;
    if (m.frameTexture) SDL_DestroyTexture(m.frameTexture);
    m.frameTexture =
        SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area_.w, area_.h);
    if (!m.frameTexture) {
        m.frameTextureFailed = true;
        Log::Debug("no frame texture (", SDL_GetError(), "): every changed frame is painted whole");
        return false;
    }
    SDL_SetTextureBlendMode(m.frameTexture, SDL_BLENDMODE_NONE);
    m.frameTextureW = area_.w;
    m.frameTextureH = area_.h;
    repaintAll_ = true;
    return true;
}

void SdlBackend::ClearToLetterbox() {
    Impl& m = *impl_;
    SDL_RenderSetViewport(m.renderer, nullptr);
    const Color& lb = settings_.letterboxColor;
    SDL_SetRenderDrawColor(m.renderer, static_cast<Uint8>(lb.r * 255), static_cast<Uint8>(lb.g * 255),
                           static_cast<Uint8>(lb.b * 255), 255);
    SDL_RenderClear(m.renderer);
}

void SdlBackend::DrawFrame(bool whole) {
    Impl& m = *impl_;
    const bool kept = KeepFrameTexture();
    m.builder->Build(rt_, area_.w, area_.h, m.list);
    m.regions.Update(m.list, whole || repaintAll_);
    repaintAll_ = false;
    frameDrawn_ = true;
    m.presentAll = false;
    m.presentRects.clear();
    // An unchanged frame is neither painted nor shown: the window still shows it.
    if (m.regions.Unchanged()) return;
    const bool everything = m.regions.Boxes().front() == m.list.frame;
    if (kept) {
        // The changed boxes into the kept frame, then the frame into the window.
        SDL_SetRenderTarget(m.renderer, m.frameTexture);
        if (everything) {
            SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
            SDL_RenderClear(m.renderer);
        }
        for (const PixelBox& box : m.regions.Boxes()) m.player->Play(m.list, box);
        SDL_SetRenderTarget(m.renderer, nullptr);
        ClearToLetterbox();
        const SDL_Rect dst{area_.x, area_.y, area_.w, area_.h};
        SDL_RenderCopy(m.renderer, m.frameTexture, nullptr, &dst);
        m.presentAll = true;
        return;
    }
    // Without a kept frame the GPU's back buffer holds nothing worth keeping after a present; the
    // software frame buffer keeps the last picture, so only the boxes that changed are painted
    // again and shown.
    const bool whollyNew = path_ == RenderPath::Gpu || everything;
    if (whollyNew) ClearToLetterbox();
    SDL_Rect vp{area_.x, area_.y, area_.w, area_.h};
    SDL_RenderSetViewport(m.renderer, &vp);
    if (whollyNew) {
        m.player->Play(m.list, m.list.frame);
        m.presentAll = true;
        return;
    }
    for (const PixelBox& box : m.regions.Boxes()) {
        m.player->Play(m.list, box);
        m.presentRects.push_back(SDL_Rect{box.x + area_.x, box.y + area_.y, box.w, box.h});
    }
}

void SdlBackend::EndFrame(Runtime&) {
    Impl& m = *impl_;
    if (!frameDrawn_) DrawFrame();
    if (m.presentAll) {
        SDL_RenderPresent(m.renderer);
    } else if (!m.presentRects.empty()) {
        SDL_RenderFlush(m.renderer);
        SDL_UpdateWindowSurfaceRects(m.window, m.presentRects.data(),
                                     static_cast<int>(m.presentRects.size()));
    }
    frameDrawn_ = false;
    m.text->EndFrame();
    if (m.scaled) m.scaled->EndFrame();
    if (++m.frames % kPurgeEvery == 0) m.sprites->Purge();
    Pace();
}

void SdlBackend::Pace() {
    Impl& m = *impl_;
    // In the browser the page's animation timer calls each frame; a wait here would freeze the page.
    if (settings_.frameRate <= 0.0f || HostPacesFrames()) return;
    Uint64 freq = SDL_GetPerformanceFrequency();
    auto period = static_cast<Uint64>(static_cast<double>(freq) / settings_.frameRate);
    m.nextFrameAt += period;
    Uint64 now = SDL_GetPerformanceCounter();
    // After a stall, start counting again instead of rushing to catch up.
    if (now > m.nextFrameAt + period) m.nextFrameAt = now;
    if (now < m.nextFrameAt) SDL_Delay(static_cast<Uint32>(Seconds(m.nextFrameAt - now) * 1000.0));
    paced_ = Seconds(SDL_GetPerformanceCounter() - now);
}

bool SdlBackend::CaptureFrame(FrameImage& out, std::string& error) {
    Impl& m = *impl_;
    if (area_.w <= 0 || area_.h <= 0) {
        error = "the window has no drawable area (minimised?)";
        return false;
    }
    if (!frameDrawn_) DrawFrame();
    out.width = area_.w;
    out.height = area_.h;
    out.pixels.assign(static_cast<std::size_t>(area_.w) * static_cast<std::size_t>(area_.h), 0);
    int rc = 0;
    if (m.frameTexture && path_ == RenderPath::Gpu) {
        // The kept frame always holds the current picture.
        SDL_SetRenderTarget(m.renderer, m.frameTexture);
        rc =
            SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), area_.w * 4);
        SDL_SetRenderTarget(m.renderer, nullptr);
    } else {
        // A GPU frame left unpainted because nothing changed has an outdated back buffer.
        if (path_ == RenderPath::Gpu && !m.presentAll) DrawFrame(true);
        SDL_RenderSetViewport(m.renderer, nullptr);
        SDL_Rect r{area_.x, area_.y, area_.w, area_.h};
        rc = SDL_RenderReadPixels(m.renderer, &r, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), area_.w * 4);
        SDL_RenderSetViewport(m.renderer, &r);
    }
    if (rc != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool SdlBackend::SaveScreenshot(const std::string& path, std::string& error) {
    FrameImage img;
    return CaptureFrame(img, error) && SavePngImage(path, img, error);
}

bool SavePngImage(const std::string& path, const FrameImage& image, std::string& error) {
    // SDL only reads from the pixels here; it takes them as writable all the same.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = std::string("cannot make the picture ") + path + ": " + SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = "cannot write the picture " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool LoadPngImage(const std::string& path, FrameImage& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read the picture " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert the picture " + path + ": " + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)], row,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace qv
