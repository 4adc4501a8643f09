#pragma once
// Paints a draw list with an SDL renderer: textures made from sprites on first use, text lines from
// the text cache, a region of the frame at a time so a frame that changed in one corner repaints
// only that corner.

#include <vector>

#include "platform/draw/draw_list.h"

struct SDL_Renderer;

namespace qv {

class SdlScaledTextures;
class SdlSpriteTextures;
class SdlTextCache;

class SdlDrawPlayer {
public:
    // With scaled copies (the software renderer), pictures shown at another size than their own
    // are copied from a copy at that size instead of stretched on every frame.
    SdlDrawPlayer(SDL_Renderer* renderer, SdlTextCache& text, SdlSpriteTextures& sprites,
                  SdlScaledTextures* scaled)
        : renderer_(renderer), text_(text), sprites_(sprites), scaled_(scaled) {}

    // Paints every command that reaches the region, clipped to it, into the renderer's viewport
    // (the game area). Leaves the renderer without a clip rectangle.
    void Play(const DrawList& list, const PixelBox& region);

private:
    void UseClip(const PixelBox& clip);
    void PlaySprite(const DrawCommand& c);
    bool PlayAtSize(const DrawCommand& c);
    void PlayText(const DrawCommand& c);
    void PlayFan(const DrawList& list, const DrawCommand& c);

    SDL_Renderer* renderer_;
    SdlTextCache& text_;
    SdlSpriteTextures& sprites_;
    SdlScaledTextures* scaled_;
    PixelBox applied_{-1, -1, -1, -1};
    std::vector<int> fanIndices_;
};

}  // namespace qv
