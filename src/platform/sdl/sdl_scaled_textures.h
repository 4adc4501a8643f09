#pragma once
// Pictures scaled to the size they are shown at, for the software renderer: stretching on every
// frame costs a smoothed stretch and a temporary picture per draw, and a stretch cut by a clip
// rectangle samples differently from the whole one, which would leave seams where only part of a
// frame is repainted. Copies at their own size cut exactly. A size asked for two frames running is
// kept; a size seen once (a picture growing in an animation) is made into a scratch texture and
// dropped, so animations do not fill memory. Kept copies not shown for a while go.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qv {

class SdlScaledTextures {
public:
    // Textures are made in this pixel format (the window's, so copies need no conversion):
    // RGBA32 or ARGB8888.
    SdlScaledTextures(SDL_Renderer* renderer, std::uint32_t format) : renderer_(renderer), format_(format) {}
    ~SdlScaledTextures();
    SdlScaledTextures(const SdlScaledTextures&) = delete;
    SdlScaledTextures& operator=(const SdlScaledTextures&) = delete;

    // The part src of the sprite (all of it when empty) at w x h pixels: the top-left w x h of the
    // texture. nullptr when the sprite has no pixels or the size is too large (the caller stretches
    // on the fly then). A scratch texture is good until the next call.
    SDL_Texture* Get(const Sprite& sprite, const PixelBox& src, int w, int h);
    // Once a frame: releases copies not used for a while.
    void EndFrame();
    std::size_t Bytes() const { return bytes_; }

    // Larger copies than this are not made (a picture zoomed far beyond the screen).
    static constexpr std::size_t kMaxPixels = 4u * 1024u * 1024u;
    // Copies kept at most, in bytes, beyond those shown in the current frame.
    static constexpr std::size_t kBudgetBytes = 16u * 1024u * 1024u;

private:
    struct Key {
        std::uint64_t id;
        PixelBox src;
        int w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
    };
    // Stretches the part into the top-left w x h of the texture.
    bool Stretch(const Sprite& sprite, const PixelBox& src, SDL_Texture* into, int w, int h);
    SDL_Texture* Keep(const Key& key);
    void Release(const Key& key);
    SDL_Texture* Scratch(int w, int h);
    // Releases the copies last used before that frame.
    void Release(std::int64_t unusedSince);

    SDL_Renderer* renderer_;
    std::uint32_t format_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
    // Sizes asked for and not kept, this frame and the one before.
    std::vector<Key> asked_, askedBefore_;
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
    std::int64_t scratchUsed_ = 0;
};

}  // namespace qv
