/*
 * Supplies sprite pictures already stretched to the size they are shown at. Get answers from
 * entries_ if it can; otherwise a size also asked for in the previous frame gets its own texture
 * through Keep, and a new one goes into the shared scratch texture. Stretch fills either of them
 * on the CPU. EndFrame has to run once per frame, as it advances frame_, turns this frame's
 * requests into the previous frame's and now and then drops unused textures.
 */
#include "platform/sdl/sdl_scaled_textures.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log.h"

namespace qv {

namespace {
// With a purge every 30 frames, an unused copy goes 91 to 120 frames after its last use, unless
// the budget removes it sooner.
constexpr std::int64_t kKeepFrames = 90;
constexpr std::int64_t kPurgeEvery = 30;
}  // namespace

std::size_t SdlScaledTextures::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.id);
    // Multiplying before each xor makes position count, so 20x10 and 10x20 do not collapse into
    // one hash as under plain xor.
    for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.w, k.h})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

SdlScaledTextures::~SdlScaledTextures() {
    // This has to happen while the renderer still exists, because SDL_DestroyRenderer frees its
    // textures itself.
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

SDL_Texture* SdlScaledTextures::Get(const Sprite& sprite, const PixelBox& src, int w, int h) {
    if (w <= 0 || h <= 0 || static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > kMaxPixels)
        return nullptr;
    const std::size_t expected =
        static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height);
    // Stretch reads width times height pixels, so a shorter buffer would be read past its end.
    if (sprite.width <= 0 || sprite.height <= 0 || sprite.pixels.size() != expected) return nullptr;
    const Key key{sprite.id, src, w, h};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // A still picture uses the scratch texture in its first frame, gets its own in the second and
    // is found in entries_ from the third. One that grows every frame asks for a new key each time
    // and stays with the scratch texture.
    const bool steady = std::find(askedBefore_.begin(), askedBefore_.end(), key) != askedBefore_.end();
    if (!steady) asked_.push_back(key);
    SDL_Texture* tex = steady ? Keep(key) : Scratch(w, h);
    if (tex && !Stretch(sprite, src, tex, w, h)) {
        // Without this, the next Get would find the entry and return a texture that was never
        // filled.
        if (steady) Release(key);
        return nullptr;
    }
    return tex;
}

bool SdlScaledTextures::Stretch(const Sprite& sprite, const PixelBox& part, SDL_Texture* into, int w, int h) {
    const SDL_Rect src =
        part.Empty() ? SDL_Rect{0, 0, sprite.width, sprite.height} : SDL_Rect{part.x, part.y, part.w, part.h};
    // Straight from the sprite's pixels into the texture's own memory: no picture in between.
    // The renderer finishes queued copies of a texture before it is locked.
    const SDL_Rect area{0, 0, w, h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(into, &area, &pixels, &pitch) != 0) return false;
    // Both surfaces only wrap existing memory, so freeing them later leaves the sprite's and the
    // texture's pixels alone.
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(sprite.pixels.data()), sprite.width,
                                           sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    const bool ok = from && to && SDL_SoftStretchLinear(from, &src, to, nullptr) == 0;
    if (ok && format_ == SDL_PIXELFORMAT_ARGB8888) {
        // The stretch wrote R, G, B, A bytes; the texture keeps B, G, R, A.
        for (int y = 0; y < h; ++y) {
            auto* row = static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
            for (int x = 0; x < w; ++x) std::swap(row[4 * x], row[4 * x + 2]);
        }
    }
    if (!ok) Log::Warn("sprite '", sprite.name, "': cannot scale it to ", w, "x", h, ": ", SDL_GetError());
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    SDL_UnlockTexture(into);
    return ok;
}

SDL_Texture* SdlScaledTextures::Keep(const Key& key) {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, key.w, key.h);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h) * 4u;
    // Stamped with the current frame, the new copy survives the budget release below, as do others
    // used in this frame; the total can therefore stay over the budget.
    entries_.emplace(key, Entry{tex, bytes, frame_});
    bytes_ += bytes;
    // Over the budget: the copies not shown this frame go.
    if (bytes_ > kBudgetBytes) Release(frame_);
    return tex;
}

void SdlScaledTextures::Release(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

SDL_Texture* SdlScaledTextures::Scratch(int w, int h) {
    scratchUsed_ = frame_;
    if (!scratch_ || w > scratchW_ || h > scratchH_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        // Each side grows on its own: 200x50 followed by a request for 100x80 makes 200x80, which
        // then fits both.
        scratchW_ = std::max(w, scratchW_);
        scratchH_ = std::max(h, scratchH_);
        scratch_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_);
        if (!scratch_) {
            scratchW_ = scratchH_ = 0;
            return nullptr;
        }
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    }
    return scratch_;
}

void SdlScaledTextures::EndFrame() {
    ++frame_;
    std::swap(asked_, askedBefore_);
    asked_.clear();
    if (frame_ % kPurgeEvery != 0) return;
    Release(frame_ - kKeepFrames);
    // The scratch texture goes too once animations have stopped for a while.
    if (scratch_ && frame_ - scratchUsed_ > kKeepFrames) {
        SDL_DestroyTexture(scratch_);
        scratch_ = nullptr;
        scratchW_ = scratchH_ = 0;
    }
}

void SdlScaledTextures::Release(std::int64_t unusedSince) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The comparison is strict, so copies last used in frame unusedSince itself stay.
        if (it->second.lastUsed < unusedSince) {
            SDL_DestroyTexture(it->second.texture);
            bytes_ -= it->second.bytes;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace qv
