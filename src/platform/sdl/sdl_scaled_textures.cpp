#include "platform/sdl/sdl_scaled_textures.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log.h"

namespace qv {

namespace {
constexpr std::int64_t kKeepFrames = 90;
constexpr std::int64_t kPurgeEvery = 30;
}  // namespace

std::size_t SdlScaledTextures::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.id);
    for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.w, k.h})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

SdlScaledTextures::~SdlScaledTextures() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

SDL_Texture* SdlScaledTextures::Get(const Sprite& sprite, const PixelBox& src, int w, int h) {
    if (w <= 0 || h <= 0 || static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > kMaxPixels)
        return nullptr;
    const Key key{sprite.id, src, w, h};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (!Stretch(sprite, src, w, h)) return nullptr;
    const bool steady = std::find(askedBefore_.begin(), askedBefore_.end(), key) != askedBefore_.end();
    if (!steady) asked_.push_back(key);
    return steady ? Keep(key) : Scratch(w, h);
}

bool SdlScaledTextures::Stretch(const Sprite& sprite, const PixelBox& part, int w, int h) {
    const std::size_t expected =
        static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height);
    if (sprite.width <= 0 || sprite.height <= 0 || sprite.pixels.size() != expected) return false;
    const SDL_Rect src =
        part.Empty() ? SDL_Rect{0, 0, sprite.width, sprite.height} : SDL_Rect{part.x, part.y, part.w, part.h};
    // The sprite's own pixels are read in place; the stretch goes into kept buffers.
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(sprite.pixels.data()), sprite.width,
                                           sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
    stretched_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(stretched_.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = from && to && SDL_SoftStretchLinear(from, &src, to, nullptr) == 0;
    if (ok) {
        // Converted into the texture's format once, here, instead of on every copy.
        converted_.resize(stretched_.size());
        ok = SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, stretched_.data(), w * 4, format_,
                               converted_.data(), w * 4) == 0;
    }
    if (!ok) Log::Warn("sprite '", sprite.name, "': cannot scale it to ", w, "x", h, ": ", SDL_GetError());
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    return ok;
}

SDL_Texture* SdlScaledTextures::Keep(const Key& key) {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, key.w, key.h);
    if (!tex) return Scratch(key.w, key.h);
    SDL_UpdateTexture(tex, nullptr, converted_.data(), key.w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h) * 4u;
    entries_.emplace(key, Entry{tex, bytes, frame_});
    bytes_ += bytes;
    // Over the budget: the copies not shown this frame go.
    if (bytes_ > kBudgetBytes) Release(frame_);
    return tex;
}

SDL_Texture* SdlScaledTextures::Scratch(int w, int h) {
    if (!scratch_ || w > scratchW_ || h > scratchH_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratchW_ = std::max(w, scratchW_);
        scratchH_ = std::max(h, scratchH_);
        scratch_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_);
        if (!scratch_) {
            scratchW_ = scratchH_ = 0;
            return nullptr;
        }
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    }
    // The renderer finishes queued copies of the scratch texture before it changes.
    const SDL_Rect part{0, 0, w, h};
    SDL_UpdateTexture(scratch_, &part, converted_.data(), w * 4);
    return scratch_;
}

void SdlScaledTextures::EndFrame() {
    ++frame_;
    std::swap(asked_, askedBefore_);
    asked_.clear();
    if (frame_ % kPurgeEvery == 0) Release(frame_ - kKeepFrames);
}

void SdlScaledTextures::Release(std::int64_t unusedSince) {
    for (auto it = entries_.begin(); it != entries_.end();) {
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
