#pragma once
// The window back end: an SDL window with a portrait game area letterboxed inside it, drawn at the
// window's real pixel size (sharp on high-DPI screens), paced to a frame cap. It feeds mouse, touch
// and keys into the runtime's Input, draws every active SpriteRenderer and TextRenderer through the
// main Camera, and saves screenshots. SDL itself stays inside the .cpp files.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/render_path.h"

namespace qv {

class TextMetrics;

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct SdlBackendSettings {
    std::string title = "qvbubbles";
    // The game area's design size; the window opens at this size and the area keeps its aspect.
    int designWidth = 540;
    int designHeight = 960;
    // Opening size of the window in points; 0 uses the design size (shrunk to fit the display).
    int windowWidth = 0;
    int windowHeight = 0;
    float frameRate = 35.0f;  // <= 0: no cap
    bool vsync = false;
    RenderPath renderPath = RenderPath::Auto;
    bool fullscreen = false;
    bool hidden = false;  // no visible window (tests under a real display)
    std::string fontPath = kDefaultFontPath;
    std::string boldFontPath = kDefaultBoldFontPath;
    Color letterboxColor = Color::Hex(0x101018);
};

// The game area inside the window, in drawable pixels (y down from the window's top-left).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Pixels of a captured frame, rows from the top, packed like Sprite pixels (0xAABBGGRR).
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int yFromTop) const {
        return pixels[static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Reads a PNG (a saved screenshot) into frame pixels; false with a message naming the file.
bool LoadPngImage(const std::string& path, FrameImage& out, std::string& error);
// Writes frame pixels as a compressed PNG (a large picture such as the level sheet stays small);
// false with a message naming the file.
bool SavePngImage(const std::string& path, const FrameImage& image, std::string& error);

class SdlBackend final : public Backend {
    struct Token {};

public:
    // Opens the window and renderer and hooks drawing into the runtime. On failure returns nullptr
    // and sets error to one line saying what is missing.
    static std::unique_ptr<SdlBackend> Create(Runtime& rt, const SdlBackendSettings& settings,
                                              std::string& error);
    SdlBackend(Runtime& rt, const SdlBackendSettings& settings, Token);  // through Create only
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool BeginFrame(Runtime& rt) override;
    float FrameTime() override { return frameTime_; }
    void EndFrame(Runtime& rt) override;
    // Seconds the last EndFrame waited for the frame cap.
    double PacedSeconds() const { return paced_; }

    // Describes the scene as a draw list and paints what changed since the last frame (everything
    // when asked).
    void DrawFrame(bool whole = false);
    // The game area of the current frame as pixels / as a PNG file.
    bool CaptureFrame(FrameImage& out, std::string& error);
    bool SaveScreenshot(const std::string& path, std::string& error);

    // F11: full screen on the window's display and back to the window's own place and size.
    void ToggleFullscreen();
    bool IsFullscreen() const;
    // Asked when the window's close button is pressed: true lets the window close, false keeps it
    // (the program asks the player first). Without a handler the window closes.
    void SetCloseRequestHandler(std::function<bool()> handler) { closeRequest_ = std::move(handler); }
    // The window's font measures, for checks that texts fit their boxes.
    TextMetrics& Metrics();
    // Queues real window events, as if the user had done it (automated runs of the window).
    void PushMouse(float windowX, float windowY, bool down);
    // The same, at a point of the game area in screen pixels (origin bottom-left, as Input has it).
    void PushPointer(Vector2 screen, bool down);
    // Where that point of the game area lies in the window, in window points (top-left origin).
    Vector2 ToWindowPoint(Vector2 screen) const;
    // A finger at (x, y) in 0..1 of the window, top-left origin like the touch screen's own.
    void PushFinger(int finger, float x, float y, bool down);
    void PushKey(Key key, bool down);
    void PushWindowClose();
    PixelRect GameArea() const { return area_; }
    // The renderer SDL picked ("opengl", "software", ...).
    std::string RendererName() const;
    // The path frames take: the software frame buffer or the GPU renderer.
    RenderPath Path() const { return path_; }

private:
    struct Impl;
    bool Open(std::string& error);
    void UpdateGameArea();
    // GPU path: makes sure the kept frame texture exists at the game area's size.
    bool KeepFrameTexture();
    void ClearToLetterbox();
    void HandleEvents();
    void Pace();

    Runtime& rt_;
    SdlBackendSettings settings_;
    std::unique_ptr<Impl> impl_;
    PixelRect area_;
    RenderPath path_ = RenderPath::Software;
    float frameTime_ = 0.0f;
    double paced_ = 0.0;
    bool frameDrawn_ = false;
    bool repaintAll_ = true;
    bool quit_ = false;
    std::function<bool()> closeRequest_;
};

}  // namespace qv
