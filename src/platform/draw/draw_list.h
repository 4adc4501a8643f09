#pragma once
// A frame described as a list of draw commands, in the order they are painted: fills, sprites
// (whole pictures or parts of them, tinted, flipped, turned), text lines and triangle fans, each with
// the clip rectangle of the masks around it and the screen box it can touch. The runtime's scene is
// turned into this list by back-end-neutral code (`DrawListBuilder`); the window back end paints it
// and the headless one keeps it, so draw order, masks and text layout are checked without a window.
// Coordinates are pixels of the game area, x right and y down from its top-left corner.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/sprite.h"

namespace qv {

// A pixel rectangle, y down; empty when w or h is not positive.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr int Right() const { return x + w; }
    constexpr int Bottom() const { return y + h; }
    constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
    constexpr bool operator==(const PixelBox&) const = default;
    static PixelBox Intersect(const PixelBox& a, const PixelBox& b);
    // The smallest box holding both; an empty one counts as nothing.
    static PixelBox Union(const PixelBox& a, const PixelBox& b);
    constexpr bool Overlaps(const PixelBox& o) const {
        return !Empty() && !o.Empty() && x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
};

// A rectangle in fractional pixels, y down.
struct FloatBox {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    constexpr bool operator==(const FloatBox&) const = default;
    // Every pixel this box can touch, a pixel of smoothing included.
    PixelBox Covering() const;
};

struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 From(const Color& c);
};

enum class DrawKind : std::uint8_t {
    Fill,    // a solid rectangle of the colour
    Sprite,  // the sprite's source part stretched over dst, tinted, flipped and turned
    Text,    // one rendered text (lines split at '\n' are centred on each other) at dst's corner
    Fan,     // a triangle fan over the sprite: vertices [first, first + count) of the list
};

enum DrawFlip : std::uint8_t { kFlipNone = 0, kFlipHorizontal = 1, kFlipVertical = 2 };

struct FanVertex {
    float x = 0.0f, y = 0.0f;  // pixels
    float u = 0.0f, v = 0.0f;  // 0..1 of the sprite, v down
    constexpr bool operator==(const FanVertex&) const = default;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Fill;
    std::uint8_t flip = kFlipNone;
    bool bold = false;     // Text
    bool clipped = false;  // clip holds
    Rgba8 color;
    FloatBox dst;
    // Source rectangle in sprite pixels, rows from the picture's top; empty means the whole picture.
    PixelBox src;
    // Degrees clockwise on screen, around centre (pixels from dst's top-left corner).
    float angle = 0.0f;
    Vector2 centre;
    PixelBox clip;
    // Every pixel the command may change, the clip applied; what culling and repainting go by.
    PixelBox bounds;
    // Sprite and Fan. The pointer lives as long as the frame; the id stays comparable after it.
    const SpritePtr* sprite = nullptr;
    std::uint64_t spriteId = 0;
    // Text: the characters live as long as the frame.
    std::string_view text;
    int textSize = 0;  // pixels
    // Text of an interface element: the component it was laid out from, so checks can hold each
    // line against the element's box. Lives as long as the frame; never compared.
    const void* source = nullptr;
    // Fan
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    // The text's or the fan's vertices' hash, comparable after the frame.
    std::uint64_t contentHash = 0;

    // True when both paint the same pixels the same way (what was pointed at is compared by id and
    // hash, so commands of different frames compare safely).
    bool SameAs(const DrawCommand& o) const;
};

class DrawList {
public:
    void Clear() {
        commands_.clear();
        vertices_.clear();
    }
    // Works out the command's bounds and adds it, unless they are empty (outside the frame or its
    // clip): culled. Returns whether it was kept.
    bool Add(DrawCommand c);
    // Adds a fan of vertices; empty or culled fans are dropped.
    bool AddFan(DrawCommand c, const FanVertex* vertices, std::uint32_t count);

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const std::vector<FanVertex>& Vertices() const { return vertices_; }
    std::size_t Size() const { return commands_.size(); }
    // The area the list was built for.
    PixelBox frame;

private:
    std::vector<DrawCommand> commands_;
    std::vector<FanVertex> vertices_;
};

std::uint64_t HashText(std::string_view text);

}  // namespace qv
