#pragma once
// Draws the user-interface canvases over the world: canvases in their order, each element's images
// and texts in hierarchy order, children of a RectMask clipped to its rectangle. The scene drawer
// hands over the root canvases it meets during its walk of the scene.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sprite.h"
#include "platform/ui/rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace qv {

class Canvas;
class GameObject;
class SdlSpriteTextures;
class SdlTextCache;
class UIImage;
class UIText;
struct PixelRect;

class SdlUiDrawer {
public:
    SdlUiDrawer(SDL_Renderer* renderer, SdlTextCache& text, SdlSpriteTextures& sprites);

    void Clear() { canvases_.clear(); }
    // Root canvases only; nested ones draw as part of their root.
    void AddCanvas(Canvas* canvas);
    // Draws the canvases handed over since Clear, over whatever is drawn already.
    void Draw(const PixelRect& area);

private:
    struct Clip {
        Rect rect;
        bool on = false;
    };
    void DrawTree(GameObject& go, Clip clip);
    void UseClip(const Clip& clip);
    void DrawImage(UIImage& image);
    void DrawSliced(UIImage& image, SDL_Texture* tex, const SDL_FRect& dst, float pxPerUnit);
    void DrawFilled(UIImage& image, SDL_Texture* tex, const SDL_FRect& dst);
    void DrawRadial(UIImage& image, SDL_Texture* tex, const SDL_FRect& dst);
    void DrawText(UIText& text);
    SDL_FRect ToSdl(const Rect& screen) const;
    // The text's lines at this pixel size and width, broken between words; kept per text until the
    // text, size or width changes, so measuring happens once.
    const std::vector<std::string>& LinesOf(const UIText& text, int pixelSize, float width);
    float LineWidth(const std::string& line, int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    SdlTextCache& text_;
    SdlSpriteTextures& sprites_;
    std::vector<Canvas*> canvases_;
    SpritePtr white_;
    float areaHeight_ = 0.0f;
    Clip applied_;
    struct Wrapped {
        std::shared_ptr<bool> alive;
        std::string text;
        int pixelSize = 0;
        int width = 0;
        bool bold = false;
        bool wrap = false;
        std::vector<std::string> lines;
    };
    std::unordered_map<const UIText*, Wrapped> wrapped_;
};

}  // namespace qv
