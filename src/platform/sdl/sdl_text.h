#pragma once
// Fonts and rendered text lines. Text is rendered white once per (text, size, weight) and tinted
// when drawn; lines not drawn for a while are released. Each face is opened once and set to the
// size of the line it renders, so the sizes in use cost no file each.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/draw/text_metrics.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace qv {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class SdlTextCache final : public TextMetrics {
public:
    explicit SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextCache() override;
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Checks that the fonts can be opened; the message names the package that provides them.
    bool Open(const std::string& regularPath, const std::string& boldPath, std::string& error);
    // The rendered line at this pixel size; an empty texture for empty text or on failure.
    TextTexture Get(std::string_view text, int pixelSize, bool bold);
    // The size the line renders at: a rendered line's own size, else the font's measure, so
    // trying where to break a text renders nothing.
    TextSize Measure(std::string_view text, int pixelSize, bool bold) override;
    // Once a frame: forgets lines that have not been drawn recently.
    void EndFrame();

private:
    struct Line {
        TextTexture tex;
        std::int64_t lastUsed = 0;
        bool rendered = false;  // false: only measured so far (a text laid out but not drawn)
    };
    // Renders the line of the key (keyScratch_) into the entry.
    void Render(std::string_view text, int pixelSize, bool bold, Line& line);
    struct Face {
        _TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    _TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    Face regular_, bold_;
    std::unordered_map<std::string, Line> lines_;
    std::int64_t frame_ = 0;
    std::string keyScratch_;
    // Builds the cache key of a line into keyScratch_ and returns the line's entry, if any.
    const std::string& Key(std::string_view text, int pixelSize, bool bold);
};

}  // namespace qv
