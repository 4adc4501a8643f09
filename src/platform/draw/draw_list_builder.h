#pragma once
// Describes the runtime's frame as a draw list: the main camera's background, every active
// SpriteRenderer and TextRenderer through the camera sorted by (sortingLayer, sortingOrder, age),
// then the root canvases in their order, each element's images and texts in hierarchy order, the
// children of a RectMask clipped to it. What lies outside the frame or its clip is left out.
// Everything it keeps between frames is reused, so a frame like the one before allocates nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/text_metrics.h"

namespace qv {

class Camera;
class Canvas;
class Component;
class GameObject;
class Runtime;
class SpriteRenderer;
class TextRenderer;
class UIImage;
class UIText;
struct Rect;

class DrawListBuilder {
public:
    explicit DrawListBuilder(TextMetrics& metrics);

    // The frame of a game area of width x height pixels.
    void Build(Runtime& rt, int width, int height, DrawList& out);

private:
    // --- the world (draw_list_world.cpp) ---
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
    std::uint64_t AgeOf(const Component* c);
    void Visit(const GameObject& go);
    void AddWorld(DrawList& out);
    void AddSprite(const SpriteRenderer& sr, DrawList& out) const;
    void AddWorldText(const TextRenderer& tr, DrawList& out);

    // --- the interface (draw_list_ui.cpp) ---
    struct Clip {
        PixelBox box;
        bool on = false;
    };
    struct Wrapped {
        std::shared_ptr<bool> alive;
        std::string text;
        int pixelSize = 0;
        // Texts that shrink to fit: the smallest size allowed (0: none) and the box's height.
        int minPixelSize = 0;
        int height = 0;
        int width = 0;
        bool bold = false;
        bool wrap = false;
        // The size the lines are drawn at: pixelSize, or smaller where the text shrinks to fit.
        int shownSize = 0;
        std::vector<std::string> lines;
        // Each line's rendered size, and the height of a line of this text.
        std::vector<TextSize> sizes;
        float lineHeight = 0.0f;
    };
    void AddCanvases(DrawList& out);
    void AddTree(GameObject& go, Clip clip, DrawList& out);
    void AddImage(UIImage& image, const Clip& clip, DrawList& out);
    void AddSliced(const UIImage& image, DrawCommand base, float pxPerUnit, DrawList& out) const;
    void AddFilled(const UIImage& image, DrawCommand base, DrawList& out) const;
    void AddRadial(const UIImage& image, DrawCommand base, DrawList& out) const;
    void AddUiText(UIText& text, const Clip& clip, DrawList& out);
    FloatBox ToPixels(const Rect& screen) const;
    // The text broken into lines and measured (shrunk to fit its box where it may); kept per text
    // until the text, its size or its box changes, so an unchanged text is measured once.
    const Wrapped& LinesOf(const UIText& text, int pixelSize, int minPixelSize, const FloatBox& box);
    // Lays the text out at this size into entry; whether every line fits the box.
    bool LayOut(Wrapped& entry, int pixelSize, float lineSpacing, const FloatBox& box);
    // Cuts a line too wide for the box and ends it in an ellipsis.
    void Shorten(Wrapped& entry, float width);

    TextMetrics& metrics_;
    float width_ = 0.0f, height_ = 0.0f;
    float pixelsPerUnit_ = 1.0f;
    bool hasCamera_ = false;
    const Camera* camera_ = nullptr;
    std::vector<Item> items_;
    // The first frame a renderer was seen stands for its creation order among the others.
    std::unordered_map<const Component*, Seen> seen_;
    std::uint64_t nextAge_ = 0;
    std::int64_t frames_ = 0;
    std::vector<Canvas*> canvases_;
    std::unordered_map<const UIText*, Wrapped> wrapped_;
    SpritePtr white_;
};

}  // namespace qv
