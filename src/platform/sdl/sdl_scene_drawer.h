#pragma once
// Draws the runtime's sprites and texts into the game area: everything active, sorted by
// (sortingLayer, sortingOrder, age), through the main camera.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_ui_drawer.h"

struct SDL_Renderer;

namespace qv {

class Component;
class GameObject;
class Runtime;
class SpriteRenderer;
class TextRenderer;

class SdlSceneDrawer {
public:
    SdlSceneDrawer(SDL_Renderer* renderer, SdlTextCache& text)
        : renderer_(renderer), text_(text), sprites_(renderer), ui_(renderer, text, sprites_) {}

    // Draws into the renderer's current viewport, which is the game area.
    void Draw(Runtime& rt, const PixelRect& area);
    std::size_t TextureCount() const { return sprites_.Count(); }

private:
    struct Item {
        int layer;
        int order;
        std::uint64_t age;
        const SpriteRenderer* sprite;
        const TextRenderer* text;
    };
    struct Seen {
        std::shared_ptr<bool> alive;
        std::uint64_t age;
    };
    struct View {
        float pixelsPerUnit = 1.0f;
        bool hasCamera = false;
    };

    std::uint64_t AgeOf(const Component* c);
    void Collect(Runtime& rt);
    void Visit(const GameObject& go);
    void DrawSprite(const SpriteRenderer& sr, const View& view, const PixelRect& area);
    void DrawText(const TextRenderer& tr, const View& view, const PixelRect& area);
    void ForgetDead();

    SDL_Renderer* renderer_;
    SdlTextCache& text_;
    SdlSpriteTextures sprites_;
    // User-interface canvases, drawn over the world.
    SdlUiDrawer ui_;
    std::vector<Item> items_;
    // The first frame a renderer was seen stands for its creation order among the others.
    std::unordered_map<const Component*, Seen> seen_;
    std::uint64_t nextAge_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace qv
