#pragma once
// Textures made from the game's Sprite pixels on first use, kept per sprite id while the sprite lives.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qv {

class SdlSpriteTextures {
public:
    // Textures are made in this pixel format: the window's own spares the software renderer a
    // conversion on every copy.
    SdlSpriteTextures(SDL_Renderer* renderer, std::uint32_t format) : renderer_(renderer), format_(format) {}
    ~SdlSpriteTextures();
    SdlSpriteTextures(const SdlSpriteTextures&) = delete;
    SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

    // nullptr when the sprite has no pixels or the texture cannot be made (logged once).
    SDL_Texture* Get(const SpritePtr& sprite);
    // Releases textures of sprites nobody holds any more.
    void Purge();
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::uint32_t format_;
    std::vector<std::uint32_t> converted_;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace qv
