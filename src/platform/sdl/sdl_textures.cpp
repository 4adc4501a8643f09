/*
 * Uploads a sprite's pixels to a texture the first time the sprite is asked for and answers later
 * requests from a map by sprite id. The map holds sprites weakly, so it does not keep them alive,
 * and Purge can tell which textures have lost their sprite. The textures belong to this class:
 * callers borrow them and must not destroy them.
 */
#include "platform/sdl/sdl_textures.h"

#include <SDL.h>

#include "platform/log.h"

namespace qv {

SdlSpriteTextures::~SdlSpriteTextures() {
    for (auto& [id, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

SDL_Texture* SdlSpriteTextures::Get(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    auto it = entries_.find(sprite->id);
    // May be null: that is the remembered answer for a sprite that failed before.
    if (it != entries_.end()) return it->second.texture;

    Entry e;
    e.sprite = sprite;
    std::size_t expected = static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height);
    // SDL reads width x height pixels from the buffer without knowing its length, so a shorter one
    // would be read past its end.
    if (sprite->width > 0 && sprite->height > 0 && sprite->pixels.size() == expected) {
        e.texture =
            SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, sprite->width, sprite->height);
        if (e.texture) {
            const void* pixels = sprite->pixels.data();
            if (format_ != SDL_PIXELFORMAT_RGBA32) {
                converted_.resize(expected);
                // Four bytes per pixel on both sides, hence the same row length; the buffer is
                // kept for the next sprite.
                SDL_ConvertPixels(sprite->width, sprite->height, SDL_PIXELFORMAT_RGBA32, pixels,
                                  sprite->width * 4, format_, converted_.data(), sprite->width * 4);
                pixels = converted_.data();
            }
            SDL_UpdateTexture(e.texture, nullptr, pixels, sprite->width * 4);
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        } else {
            Log::Warn("sprite '", sprite->name, "': cannot make a texture: ", SDL_GetError());
        }
    } else {
        Log::Warn("sprite '", sprite->name, "' has ", sprite->pixels.size(), " pixels for ", sprite->width,
                  "x", sprite->height, "; not drawn");
    }
    // A failed sprite is remembered too, so the warning is not repeated every frame.
    entries_.emplace(sprite->id, e);
    return e.texture;
}

// A texture pointer from Get must not be used after this unless its sprite is still held
// somewhere.
void SdlSpriteTextures::Purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace qv
