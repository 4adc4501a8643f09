/*
 * Keeps text lines as textures, found by a key made of weight, pixel size and text. Measure may
 * enter a line with its size alone, and Get renders it into the same entry when it is first wanted
 * as a picture. Both stamp the entry with the current frame, and EndFrame advances that count and
 * drops entries left unused. Open has to succeed first: until then there is no font, and lines
 * come back without a texture. One key buffer is shared by these calls, so their order matters.
 */
#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/log.h"

namespace qv {

namespace {
constexpr int kMinPixelSize = 4;
// Must stay below 1000, because Key writes the size as three digits.
constexpr int kMaxPixelSize = 400;
// Age is checked on frames divisible by 30, so a line last used at frame 0 survives the check at
// 90 (not more than 90 old) and goes at 120.
constexpr std::int64_t kKeepFrames = 90;
constexpr std::int64_t kPurgeEvery = 30;
}  // namespace

// The renderer must still exist here, since destroying it frees its textures too. Fonts are closed
// before the library is shut down.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, line] : lines_) {
        if (line.tex.texture) SDL_DestroyTexture(line.tex.texture);
    }
    for (Face* face : {&regular_, &bold_})
        if (face->font) TTF_CloseFont(face->font);
    if (ttfStarted_) TTF_Quit();
}

bool SdlTextCache::Open(const std::string& regularPath, const std::string& boldPath, std::string& error) {
    // Remembered across calls, so another try after a missing font does not start the library
    // twice and the single TTF_Quit in the destructor balances it.
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start the font library: ") + TTF_GetError();
            return false;
        }
        ttfStarted_ = true;
    }
    constexpr int kFirstSize = 16;
    TTF_Font* regular = TTF_OpenFont(regularPath.c_str(), kFirstSize);
    if (!regular) {
        error = "font not found or unreadable: " + regularPath +
                " (DejaVu Sans; install the package fonts-dejavu-core)";
        return false;
    }
    TTF_Font* bold = TTF_OpenFont(boldPath.c_str(), kFirstSize);
    if (!bold) {
        Log::Warn("bold font not found: ", boldPath, " (install fonts-dejavu-core); using the regular one");
        // A second handle on the regular file rather than a shared one: the two faces are resized
        // separately, and the destructor closes both.
        bold = TTF_OpenFont(regularPath.c_str(), kFirstSize);
    }
    regular_ = {regular, kFirstSize};
    bold_ = {bold, kFirstSize};
    return true;
}

// Resizes the shared face on demand. The result has the requested size only until the next call
// for the same weight, so it is to be used at once and not kept.
_TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    Face& face = bold ? bold_ : regular_;
    // Setting a size throws away the glyphs the font library has cached, so an unchanged size is
    // left alone.
    if (!face.font || face.pixelSize == pixelSize) return face.font;
    if (TTF_SetFontSize(face.font, pixelSize) != 0) {
        Log::Warn("cannot set the font to size ", pixelSize, ": ", TTF_GetError());
        return nullptr;
    }
    face.pixelSize = pixelSize;
    return face.font;
}

// Bold "Hi" at 36 pixels becomes "b036Hi". The prefix is four characters long whatever the size,
// so size and text cannot run into each other. The returned reference is to the buffer itself and
// changes with the next call.
const std::string& SdlTextCache::Key(std::string_view text, int pixelSize, bool bold) {
    // The key is built in a kept buffer, so looking up a line that exists allocates nothing.
    std::string& key = keyScratch_;
    key.clear();
    key += bold ? 'b' : 'r';
    key += static_cast<char>('0' + pixelSize / 100);
    key += static_cast<char>('0' + pixelSize / 10 % 10);
    key += static_cast<char>('0' + pixelSize % 10);
    key += text;
    return key;
}

// The size is clamped before the key is built, as in Get, so both find the same entry.
TextSize SdlTextCache::Measure(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return {};
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const std::string& key = Key(text, pixelSize, bold);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.tex.width, it->second.tex.height};
    }
    // Lines of several rows are measured the way they are rendered: by rendering them.
    if (text.find('\n') != std::string_view::npos) {
        const TextTexture t = Get(text, pixelSize, bold);
        return {t.width, t.height};
    }
    // A text laid out every frame but not drawn (outside the view) is measured once, like a
    // drawn one.
    Line line;
    line.lastUsed = frame_;
    TTF_Font* font = Font(pixelSize, bold);
    // The view need not end in a zero byte, but the tail of the key is the same text and does.
    if (font) TTF_SizeUTF8(font, key.c_str() + (key.size() - text.size()), &line.tex.width, &line.tex.height);
    // Stored with rendered still false, so a later Get fills in the texture. Without a font the
    // size stays 0 x 0.
    lines_.emplace(key, line);
    return {line.tex.width, line.tex.height};
}

TextTexture SdlTextCache::Get(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return {};
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const std::string& key = Key(text, pixelSize, bold);
    auto it = lines_.find(key);
    if (it == lines_.end()) it = lines_.emplace(key, Line{}).first;
    // The reference stays good through Render, which adds nothing to the map.
    Line& line = it->second;
    line.lastUsed = frame_;
    if (!line.rendered) Render(text, pixelSize, bold, line);
    return line.tex;
}

void SdlTextCache::Render(std::string_view text, int pixelSize, bool bold, Line& line) {
    // Set before anything can fail, so a line that cannot be rendered is not tried again on each
    // frame, only after its entry has been purged.
    line.rendered = true;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return;
    SDL_Color white{255, 255, 255, 255};
    // The key ends with the text, and is terminated as the font library needs.
    const char* chars = keyScratch_.c_str() + (keyScratch_.size() - text.size());
    bool multiLine = text.find('\n') != std::string_view::npos;
    if (multiLine) TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    // A wrap width of 0 breaks the text at its newlines and nowhere else.
    SDL_Surface* s = multiLine ? TTF_RenderUTF8_Blended_Wrapped(font, chars, white, 0)
                               : TTF_RenderUTF8_Blended(font, chars, white);
    if (!s) return;
    line.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
    // Taken from the surface, replacing an earlier measure, so the size is known even when the
    // texture could not be made.
    line.tex.width = s->w;
    line.tex.height = s->h;
    SDL_FreeSurface(s);
    if (line.tex.texture) {
        SDL_SetTextureBlendMode(line.tex.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(line.tex.texture, SDL_ScaleModeLinear);
    }
}

void SdlTextCache::EndFrame() {
    ++frame_;
    if (frame_ % kPurgeEvery != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace qv
