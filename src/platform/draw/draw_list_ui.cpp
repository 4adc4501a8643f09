// The interface half of the frame: root canvases back to front, each element's images (simple,
// nine-sliced, filled) and texts (broken into lines) in hierarchy order, masks as clip rectangles.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/draw/draw_list_builder.h"
#include "platform/draw/text_layout.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace qv {

namespace {

// Screen pixels per canvas unit of this element, across and up.
Vector2 PixelsPerUnit(RectTransform& rt, const Rect& screen) {
    // An element 200 units wide that covers 300 pixels gives 1.5. With no positive size there is
    // no ratio to take, so the absolute world scale stands in.
    const Vector2 size = rt.Size();
    const Vector3 lossy = rt.gameObject().LossyScale();
    return {size.x > 0.0f ? screen.width / size.x : std::fabs(lossy.x),
            size.y > 0.0f ? screen.height / size.y : std::fabs(lossy.y)};
}

// An image without a sprite is drawn with the builder's one-pixel white picture, hence 1.
int SpriteWidth(const UIImage& image) {
    return image.sprite ? image.sprite->width : 1;
}
int SpriteHeight(const UIImage& image) {
    return image.sprite ? image.sprite->height : 1;
}

}  // namespace

// Screen rectangles count y upwards from the bottom, so the top edge becomes the box's y: in a
// frame 600 high, a yMax of 550 gives y = 50.
FloatBox DrawListBuilder::ToPixels(const Rect& r) const {
    return {r.x, height_ - r.yMax(), r.width, r.height};
}

void DrawListBuilder::AddCanvases(DrawList& out) {
    // Serials are unique, so the order is total and a plain sort keeps equal orders as made.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Serial() < b->Serial();
    });
    for (Canvas* c : canvases_) {
        // Comes before the walk, which reads the screen rectangles of the elements under this
        // canvas.
        c->RefreshLayout();
        AddTree(c->gameObject(), {}, out);
    }
}

// A node's own components are added before its children, so children paint over their parent and
// later siblings over earlier ones. The clip is passed by value: a mask narrows it for its own
// subtree and leaves the siblings' clip as it was.
void DrawListBuilder::AddTree(GameObject& go, Clip clip, DrawList& out) {
    if (!go.IsAlive() || !go.ActiveSelf()) return;
    for (const auto& c : go.Components()) {
        if (!c->IsAlive() || !c->Enabled()) continue;
        if (auto* img = dynamic_cast<UIImage*>(c.get())) {
            AddImage(*img, clip, out);
        } else if (auto* txt = dynamic_cast<UIText*>(c.get())) {
            AddUiText(*txt, clip, out);
        }
    }
    // Handled after the node's own images and texts, which are therefore cut only by masks further
    // up.
    if (go.GetComponent<RectMask>()) {
        if (RectTransform* rt = go.GetComponent<RectTransform>()) {
            const FloatBox f = ToPixels(rt->ScreenRect());
            // Rounding outwards keeps partly covered pixels: a span of 10.4 to 20.2 becomes 10 to
            // 21.
            const int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
            const int x1 = static_cast<int>(std::ceil(f.x + f.w)),
                      y1 = static_cast<int>(std::ceil(f.y + f.h));
            const PixelBox box{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            // Nested masks only ever narrow the clip, since an inner box is intersected with the
            // one around it.
            clip.box = clip.on ? PixelBox::Intersect(clip.box, box) : box;
            clip.on = true;
        }
    }
    // Nothing below a mask scrolled out of view can show: the rest of a long list costs nothing.
    if (clip.on && PixelBox::Intersect(clip.box, out.frame).Empty()) return;
    for (const auto& child : go.Children()) AddTree(*child, clip, out);
}

void DrawListBuilder::AddImage(UIImage& image, const Clip& clip, DrawList& out) {
    const Color color = image.DrawColor();
    if (color.a <= 0.0f) return;
    RectTransform& rt = image.rectTransform();
    const Rect screen = rt.ScreenRect();
    if (screen.width <= 0.0f || screen.height <= 0.0f) return;
    DrawCommand c;
    c.kind = DrawKind::Sprite;
    // The command stores the address of a shared pointer, so it must point at the image's own
    // member or the builder's, not at a local copy.
    c.sprite = image.sprite ? &image.sprite : &white_;
    c.spriteId = (*c.sprite)->id;
    c.color = Rgba8::From(color);
    c.dst = ToPixels(screen);
    c.clipped = clip.on;
    c.clip = clip.box;
    // Cheap first test: an element wholly outside the frame or its clip adds nothing.
    PixelBox reach = PixelBox::Intersect(c.dst.Covering(), out.frame);
    if (clip.on) reach = PixelBox::Intersect(reach, clip.box);
    if (reach.Empty()) return;
    switch (image.type) {
        case ImageType::Simple:
            out.Add(c);
            break;
        case ImageType::Sliced:
            // Only the horizontal ratio is passed on, and it scales the borders in both
            // directions, so an unevenly stretched element does not distort its corners.
            AddSliced(image, c, PixelsPerUnit(rt, screen).x, out);
            break;
        case ImageType::Filled:
            if (image.fillMethod == FillMethod::Radial360) {
                AddRadial(image, c, out);
            } else {
                AddFilled(image, c, out);
            }
            break;
    }
}

// Cuts picture and target into a 3 x 3 grid. Corners keep the border scale, the strips between
// them stretch in one direction and the middle stretches in both.
void DrawListBuilder::AddSliced(const UIImage& image, DrawCommand base, float pxPerUnit,
                                DrawList& out) const {
    const int tw = SpriteWidth(image), th = SpriteHeight(image);
    const ImageBorder& b = image.border;
    // The left border is clamped first and the right one gets what remains, so together they never
    // exceed the picture: 8 and 6 on a sprite 10 wide become 8 and 2.
    const int sl = std::clamp(static_cast<int>(b.left), 0, tw),
              sr = std::clamp(static_cast<int>(b.right), 0, tw - sl);
    const int st = std::clamp(static_cast<int>(b.top), 0, th),
              sb = std::clamp(static_cast<int>(b.bottom), 0, th - st);
    // Without borders the grid would have a single cell, so the whole picture is added as one
    // command.
    if (sl + sr + st + sb == 0) {
        out.Add(base);
        return;
    }
    const FloatBox dst = base.dst;
    const float k = image.borderScale * pxPerUnit;
    float dl = static_cast<float>(sl) * k, dr = static_cast<float>(sr) * k;
    float dt = static_cast<float>(st) * k, db = static_cast<float>(sb) * k;
    // A rectangle smaller than its borders shrinks the borders instead of overlapping them.
    if (dl + dr > dst.w && dl + dr > 0.0f) {
        // Both sides shrink by the same factor: 30 and 10 in a box 20 wide give s = 0.5, so they
        // become 15 and 5 and leave the middle column no width.
        const float s = dst.w / (dl + dr);
        dl *= s;
        dr *= s;
    }
    if (dt + db > dst.h && dt + db > 0.0f) {
        const float s = dst.h / (dt + db);
        dt *= s;
        db *= s;
    }
    // Four cuts bound three cells on each axis. Source and target rows both run from the top, so
    // one index names the same cut in both.
    const int sx[4] = {0, sl, tw - sr, tw};
    const int sy[4] = {0, st, th - sb, th};
    const float dx[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            DrawCommand part = base;
            part.src = {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            part.dst = {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // Borders of 5 and 5 on a sprite 10 wide leave no source columns for the middle,
            // though the target may have room there. An empty src would mean the whole picture, so
            // such a cell has to be skipped.
            if (part.src.Empty() || part.dst.w <= 0.0f || part.dst.h <= 0.0f) continue;
            out.Add(part);
        }
    }
}

// Shrinks the target and the source by the same share, so the visible part of the picture is cut
// off rather than squeezed.
void DrawListBuilder::AddFilled(const UIImage& image, DrawCommand c, DrawList& out) const {
    const float f = image.FillAmount();
    if (f <= 0.0f) return;
    const int tw = SpriteWidth(image), th = SpriteHeight(image);
    const FloatBox dst = c.dst;
    c.src = {0, 0, tw, th};
    if (image.fillMethod == FillMethod::Horizontal) {
        // At 0.25 a sprite 64 wide keeps 16 columns. At least one is kept, because a width of 0
        // would make src empty and so select the whole picture.
        const int kept = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * f)));
        c.dst.w = dst.w * f;
        c.src.w = kept;
        // Filling from the right shows the picture's right part at the right end.
        if (image.fillOrigin == static_cast<int>(FillOrigin::Right)) {
            // A box at x = 100 and 80 wide, filled to 0.25, becomes 20 wide and starts at 160, so
            // its right edge stays at 180.
            c.dst.x = dst.x + dst.w - c.dst.w;
            c.src.x = tw - kept;
        }
    } else {
        const int kept = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * f)));
        c.dst.h = dst.h * f;
        c.src.h = kept;
        // Rows count from the picture's top; filling from the bottom keeps the bottom rows.
        if (image.fillOrigin != static_cast<int>(FillOrigin::Top)) {
            c.dst.y = dst.y + dst.h - c.dst.h;
            c.src.y = th - kept;
        }
    }
    out.Add(c);
}

// Draws the swept part as a fan from the picture's centre to points on its outline. Angles are
// measured in the unit square and stretched with the box, so on an oblong image they are not true
// screen angles.
void DrawListBuilder::AddRadial(const UIImage& image, DrawCommand c, DrawList& out) const {
    const float f = image.FillAmount();
    if (f <= 0.0f) return;
    if (f >= 1.0f) {
        out.Add(c);
        return;
    }
    // Unit square, y up; the sweep starts at the middle of the origin edge.
    static constexpr Vector2 kStart[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Origins 0 to 3 start at the bottom, right, top and left; values outside that range are
    // clamped to the nearest.
    const Vector2 d0 = kStart[std::clamp(image.fillOrigin, 0, 3)];
    // With y up a positive angle turns counter-clockwise, so a clockwise sweep needs the negative
    // sign.
    const float sign = image.fillClockwise ? -1.0f : 1.0f;
    const float total = f * 2.0f * Mathf::PI;
    const FloatBox dst = c.dst;
    auto vertex = [&](Vector2 uv) {
        // The unit square has y up while pixels and sprite coordinates run down, hence both flips.
        return FanVertex{dst.x + uv.x * dst.w, dst.y + (1.0f - uv.y) * dst.h, uv.x, 1.0f - uv.y};
    };
    auto onEdge = [&](float a) {
        const float ca = std::cos(sign * a), sa = std::sin(sign * a);
        const Vector2 dir{d0.x * ca - d0.y * sa, d0.x * sa + d0.y * ca};
        // Dividing by the larger component puts the point on the outline. At 45 degrees both
        // components are about 0.707, so reach is about 0.707 and the point lands 0.5 from the
        // centre on each axis, in a corner.
        const float reach = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
        return Vector2{0.5f + dir.x * reach, 0.5f + dir.y * reach};
    };
    // The square's outline is straight between multiples of 45 degrees from an edge middle.
    FanVertex verts[12];
    std::uint32_t n = 0;
    verts[n++] = vertex({0.5f, 0.5f});
    const float step = Mathf::PI / 4.0f;
    // For f = 0.3 the sweep is 108 degrees: the loop adds points at 0, 45 and 90, the line after
    // it adds the end point, and n is 5 with the centre. Stopping at 11 leaves room for that end
    // point in the array of 12.
    for (float a = 0.0f; a < total && n < 11; a += step) verts[n++] = vertex(onEdge(a));
    verts[n++] = vertex(onEdge(total));
    out.AddFan(c, verts, n);
}

void DrawListBuilder::AddUiText(UIText& text, const Clip& clip, DrawList& out) {
    if (text.text.empty()) return;
    const Color color = text.DrawColor();
    if (color.a <= 0.0f) return;
    RectTransform& rt = text.rectTransform();
    const Rect screen = rt.ScreenRect();
    const float unit = PixelsPerUnit(rt, screen).y;
    const float px = text.fontSize * unit;
    // Text smaller than a pixel is dropped before it costs any measuring.
    if (px < 1.0f) return;
    const int size = static_cast<int>(std::lround(px));
    // Zero tells LinesOf that the text may not shrink. Otherwise the minimum is held within
    // 1..size, so it cannot exceed the size asked for.
    const int minSize = text.minFontSize > 0.0f
                            ? std::clamp(static_cast<int>(std::lround(text.minFontSize * unit)), 1, size)
                            : 0;

    const FloatBox box = ToPixels(screen);
    // The commands' text views point into these cached lines, so the entry has to stay as it is
    // while the list is in use. Laying out further texts may add entries to the map, which leaves
    // references to existing ones valid.
    const Wrapped& laid = LinesOf(text, size, minSize, box);
    const float shown = static_cast<float>(laid.shownSize);
    const float advance = text.lineSpacing * shown;
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.textSize = laid.shownSize;
    c.bold = text.bold;
    c.clipped = clip.on;
    c.clip = clip.box;
    c.source = &text;
    // The first line counts with its measured height and each further one with an advance: three
    // lines of height 20 and advance 24 make 68.
    const float blockH = laid.lineHeight + advance * static_cast<float>(laid.lines.size() - 1);
    // The share counts from the bottom: 1 puts the block at the top of the box, 0 at the bottom
    // and 0.5 in the middle.
    float y = box.y + (box.h - blockH) * (1.0f - text.VerticalShare());
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const TextSize s = laid.sizes[i];
        // A blank line paints nothing but still moves y on below, which keeps the gap it stands
        // for.
        if (s.width > 0 && s.height > 0) {
            const float w = static_cast<float>(s.width);
            c.text = laid.lines[i];
            // Only the drawn corner is rounded; y itself stays fractional, so rounding errors do
            // not add up over many lines.
            c.dst = {std::round(box.x + (box.w - w) * text.HorizontalShare()), std::round(y), w,
                     static_cast<float>(s.height)};
            // The shadow is added first so that the text paints over it. Its offset is a share of
            // the font size with y up: 0.1 at size 30 moves it 3 pixels. Its alpha is multiplied
            // by the text's, so both fade together.
            if (text.shadow && text.shadowColor.a > 0.0f) {
                DrawCommand sh = c;
                sh.dst.x += std::round(text.shadowOffset.x * shown);
                sh.dst.y -= std::round(text.shadowOffset.y * shown);
                Color shadow = text.shadowColor;
                shadow.a *= color.a;
                sh.color = Rgba8::From(shadow);
                out.Add(sh);
            }
            c.color = Rgba8::From(color);
            out.Add(c);
        }
        y += advance;
    }
}

const DrawListBuilder::Wrapped& DrawListBuilder::LinesOf(const UIText& text, int pixelSize, int minPixelSize,
                                                         const FloatBox& box) {
    // Widths are compared in whole pixels, so a change that rounds to the same width keeps the
    // lines.
    const int w = static_cast<int>(std::lround(box.w));
    // Only a text that may shrink depends on its box's height.
    const int h = minPixelSize > 0 ? static_cast<int>(std::lround(box.h)) : 0;
    Wrapped& entry = wrapped_[&text];
    // The token tells a living text from an earlier one at the same address. A freshly created
    // entry holds no token and an empty text, so it fails this test and is laid out.
    if (entry.alive == text.AliveToken() && entry.text == text.text && entry.pixelSize == pixelSize &&
        entry.minPixelSize == minPixelSize && entry.width == w && entry.height == h &&
        entry.bold == text.bold && entry.wrap == text.wrap) {
        return entry;
    }
    // Dead entries are swept out only on a miss with more than 512 entries, so unchanged texts
    // never pay for it. The current key is spared because a new entry has no token yet and would
    // count as dead.
    if (wrapped_.size() > 512) {
        std::erase_if(wrapped_, [&](const auto& kv) {
            return kv.first != &text && !(kv.second.alive && *kv.second.alive);
        });
    }
    Wrapped& e = wrapped_[&text];
    e.alive = text.AliveToken();
    e.text = text.text;
    e.pixelSize = pixelSize;
    e.minPixelSize = minPixelSize;
    e.width = w;
    e.height = h;
    e.bold = text.bold;
    e.wrap = text.wrap;
    if (LayOut(e, pixelSize, text.lineSpacing, box) || minPixelSize <= 0) return e;
    // The largest size that fits, found by halving: a smaller text never needs more room.
    int lo = minPixelSize, hi = pixelSize - 1, best = 0;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (LayOut(e, mid, text.lineSpacing, box)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (best > 0) {
        // Each trial overwrites the entry, and the last one may have been a size that failed, so
        // the lines of the best size are laid out again.
        if (e.shownSize != best) LayOut(e, best, text.lineSpacing, box);
    } else {
        // Nothing fitted, or the minimum equals the full size and the loop did not run. The
        // minimum is used, and only unwrapped lines are shortened.
        LayOut(e, minPixelSize, text.lineSpacing, box);
        if (!e.wrap) Shorten(e, box.w);
    }
    return e;
}

// Overwrites the entry's lines, sizes and shown size even when the text does not fit, so the
// caller must finish with the size it wants to keep.
bool DrawListBuilder::LayOut(Wrapped& e, int pixelSize, float lineSpacing, const FloatBox& box) {
    e.shownSize = pixelSize;
    BreakLines(e.text, {pixelSize, e.bold, e.wrap, box.w}, metrics_, e.lines);
    e.sizes.resize(e.lines.size());
    e.lineHeight = 0.0f;
    bool fits = true;
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        e.sizes[i] = e.lines[i].empty() ? TextSize{} : metrics_.Measure(e.lines[i], pixelSize, e.bold);
        // The first line with a height sets it for the whole block; 1.2 times the font size stands
        // in when the lines are all blank.
        if (e.lineHeight <= 0.0f && e.sizes[i].height > 0)
            e.lineHeight = static_cast<float>(e.sizes[i].height);
        fits = fits && static_cast<float>(e.sizes[i].width) <= box.w;
    }
    if (e.lineHeight <= 0.0f) e.lineHeight = static_cast<float>(pixelSize) * 1.2f;
    // A single line may stand taller than a tight box; several lines must stack inside it.
    if (e.lines.size() > 1) {
        // Two lines of height 20 at size 20 with spacing 1.2 need 20 + 24 = 44 pixels, so a box 40
        // high makes this size fail.
        const float blockH = e.lineHeight + lineSpacing * static_cast<float>(pixelSize) *
                                                static_cast<float>(e.lines.size() - 1);
        fits = fits && blockH <= box.h;
    }
    return fits;
}

void DrawListBuilder::Shorten(Wrapped& e, float width) {
    static constexpr std::string_view kEllipsis = "\u2026";
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        std::string& line = e.lines[i];
        if (static_cast<float>(e.sizes[i].width) <= width) continue;
        while (!line.empty()) {
            // Drop one whole character (a UTF-8 lead byte and what follows it).
            std::size_t cut = line.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0u) == 0x80u) --cut;
            // The cut is at a lead byte, so a character of several bytes goes as a whole and the
            // line stays valid UTF-8. Spaces left at the end go too, so the ellipsis follows a
            // letter directly.
            line.resize(cut);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            line += kEllipsis;
            e.sizes[i] = metrics_.Measure(line, e.shownSize, e.bold);
            if (static_cast<float>(e.sizes[i].width) <= width) break;
            // Still too wide: the ellipsis comes off again before the next round, which would
            // otherwise remove it instead of a character of the text.
            line.resize(line.size() - kEllipsis.size());
        }
        // Not even the ellipsis alone fitted. The blank size makes AddUiText skip the line.
        if (line.empty()) e.sizes[i] = {};
    }
}

}  // namespace qv
