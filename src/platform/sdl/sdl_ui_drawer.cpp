/*
 * Paints the interface canvases, each as a depth-first walk in which parents come before, and so
 * under, their children. Draw sorts the canvases and refreshes their layout, then DrawTree carries
 * the clip rectangle down and passes images and texts to their own methods. Screen rectangles come
 * with y up and go through ToSdl, which relies on the area height stored at the start of Draw.
 * Textures come from the shared sprite and text caches, while the line breaks of texts are
 * remembered here.
 */
#include "platform/sdl/sdl_ui_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace qv {

namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// Stays on the shared texture until changed, so it is set before a picture or line is drawn and
// again between a shadow and its text.
void Tint(SDL_Texture* tex, const Color& c) {
    SDL_SetTextureColorMod(tex, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(tex, ToByte(c.a));
}

// Screen pixels per canvas unit of this element, across and up.
Vector2 PixelsPerUnit(RectTransform& rt, const Rect& screen) {
    const Vector2 size = rt.Size();
    const Vector3 lossy = rt.gameObject().LossyScale();
    // An element 200 units wide shown 300 pixels wide gives 1.5. One without extent cannot be
    // divided by, so its scale in the world stands in.
    return {size.x > 0.0f ? screen.width / size.x : std::fabs(lossy.x),
            size.y > 0.0f ? screen.height / size.y : std::fabs(lossy.y)};
}

}  // namespace

SdlUiDrawer::SdlUiDrawer(SDL_Renderer* renderer, SdlTextCache& text, SdlSpriteTextures& sprites)
    : renderer_(renderer), text_(text), sprites_(sprites) {
    // Images without a sprite use this single white pixel, so a plain coloured box takes the same
    // path as a picture and gets its colour from the tint. The sprite cache holds sprites weakly;
    // the member keeps this one, and so its texture, alive.
    auto white = std::make_shared<Sprite>();
    white->name = "ui_white";
    white->width = white->height = 1;
    white->pixels = {0xFFFFFFFFu};
    white_ = std::move(white);
}

void SdlUiDrawer::AddCanvas(Canvas* canvas) {
    // A nested canvas is reached by the walk from its root. Listing it as well would draw it
    // twice.
    if (canvas->IsRootCanvas()) canvases_.push_back(canvas);
}

void SdlUiDrawer::Draw(const PixelRect& area) {
    if (canvases_.empty()) return;
    // Needed by ToSdl, so it is set before anything is drawn or clipped.
    areaHeight_ = static_cast<float>(area.h);
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Canvases of equal order are drawn by serial number, the higher one on top.
        return a->Serial() < b->Serial();
    });
    for (Canvas* c : canvases_) {
        c->RefreshLayout();
        DrawTree(c->gameObject(), {});
    }
    // Leaves the renderer unclipped for whoever draws next, and applied_ in step with it for the
    // next frame.
    UseClip({});
}

// The rectangle's top edge becomes its y: in an area 720 high, y = 100 with height 50 gives 720 -
// 150 = 570.
SDL_FRect SdlUiDrawer::ToSdl(const Rect& r) const {
    return {r.x, areaHeight_ - r.yMax(), r.width, r.height};
}

// applied_ mirrors what the renderer was last told, which saves setting the same clip for each
// element. It holds as long as nothing else changes the renderer's clip while canvases are drawn.
void SdlUiDrawer::UseClip(const Clip& clip) {
    if (clip.on == applied_.on && (!clip.on || clip.rect == applied_.rect)) return;
    applied_ = clip;
    if (!clip.on) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_FRect f = ToSdl(clip.rect);
    // Rounded outwards, so pixels covered in part stay visible: 10.2 to 20.5 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
    const int x1 = static_cast<int>(std::ceil(f.x + f.w)), y1 = static_cast<int>(std::ceil(f.y + f.h));
    // An empty clip rectangle would mean "no clipping" to SDL; one pixel off-screen hides everything.
    SDL_Rect r = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

// The clip is passed by value: a mask narrows it for the objects below and leaves siblings and
// parents as they were.
void SdlUiDrawer::DrawTree(GameObject& go, Clip clip) {
    if (!go.IsAlive() || !go.ActiveSelf()) return;
    for (const auto& c : go.Components()) {
        if (!c->IsAlive() || !c->Enabled()) continue;
        if (auto* img = dynamic_cast<UIImage*>(c.get())) {
            UseClip(clip);
            DrawImage(*img);
        } else if (auto* txt = dynamic_cast<UIText*>(c.get())) {
            UseClip(clip);
            DrawText(*txt);
        }
    }
    // Handled after the object's own components, so a mask clips its children but not the image on
    // the same object.
    if (go.GetComponent<RectMask>()) {
        if (RectTransform* rt = go.GetComponent<RectTransform>()) {
            const Rect r = rt->ScreenRect();
            // Intersecting means that a mask inside another can narrow the visible part but not
            // widen it.
            clip.rect = clip.on ? Rect::Intersect(clip.rect, r) : r;
            clip.on = true;
        }
    }
    for (const auto& child : go.Children()) DrawTree(*child, clip);
}

void SdlUiDrawer::DrawImage(UIImage& image) {
    const Color color = image.DrawColor();
    if (color.a <= 0.0f) return;
    RectTransform& rt = image.rectTransform();
    const Rect screen = rt.ScreenRect();
    if (screen.width <= 0.0f || screen.height <= 0.0f) return;
    // The cache may give null for a sprite with unusable pixels; the image is then skipped.
    SDL_Texture* tex = sprites_.Get(image.sprite ? image.sprite : white_);
    if (!tex) return;
    Tint(tex, color);
    const SDL_FRect dst = ToSdl(screen);
    switch (image.type) {
        case ImageType::Simple:
            SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
            break;
        case ImageType::Sliced:
            // The horizontal scale serves all four borders, so corners keep their proportions when
            // the element is scaled unevenly.
            DrawSliced(image, tex, dst, PixelsPerUnit(rt, screen).x);
            break;
        case ImageType::Filled:
            if (image.fillMethod == FillMethod::Radial360) {
                DrawRadial(image, tex, dst);
            } else {
                DrawFilled(image, tex, dst);
            }
            break;
    }
}

// Cuts the picture into a 3 x 3 grid: corners keep their size, edges stretch along one direction
// and the middle along both.
void SdlUiDrawer::DrawSliced(UIImage& image, SDL_Texture* tex, const SDL_FRect& dst, float pxPerUnit) {
    const int tw = image.sprite ? image.sprite->width : 1, th = image.sprite ? image.sprite->height : 1;
    const ImageBorder& b = image.border;
    // The left border is served first and the right gets what remains: 12 and 8 on a picture 16
    // wide become 12 and 4. The cut lines below therefore cannot cross.
    const int sl = std::clamp(static_cast<int>(b.left), 0, tw),
              sr = std::clamp(static_cast<int>(b.right), 0, tw - sl);
    const int st = std::clamp(static_cast<int>(b.top), 0, th),
              sb = std::clamp(static_cast<int>(b.bottom), 0, th - st);
    if (sl + sr + st + sb == 0) {
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        return;
    }
    // From picture pixels to screen pixels: a border of 8 at borderScale 0.5 and 2 pixels per unit
    // is drawn 8 wide.
    const float k = image.borderScale * pxPerUnit;
    float dl = sl * k, dr = sr * k, dt = st * k, db = sb * k;
    // A rectangle smaller than its borders shrinks the borders instead of overlapping them.
    if (dl + dr > dst.w && dl + dr > 0.0f) {
        // Borders of 20 + 20 in a width of 30 are scaled by 0.75 to 15 + 15, which leaves no
        // middle column.
        const float s = dst.w / (dl + dr);
        dl *= s;
        dr *= s;
    }
    if (dt + db > dst.h && dt + db > 0.0f) {
        const float s = dst.h / (dt + db);
        dt *= s;
        db *= s;
    }
    // Four cut lines per axis bound three bands; sx and sy are in the picture, dx and dy on the
    // screen, and equal indices belong together.
    const int sx[4] = {0, sl, tw - sr, tw};
    const int sy[4] = {0, st, th - sb, th};
    const float dx[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect out{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A missing border, or a middle squeezed to nothing, leaves empty cells.
            if (src.w <= 0 || src.h <= 0 || out.w <= 0.0f || out.h <= 0.0f) continue;
            SDL_RenderCopyF(renderer_, tex, &src, &out);
        }
    }
}

// Cuts the picture and the target by the same share, so the visible part is uncovered rather than
// squashed.
void SdlUiDrawer::DrawFilled(UIImage& image, SDL_Texture* tex, const SDL_FRect& dst) {
    const float f = image.FillAmount();
    if (f <= 0.0f) return;
    const int tw = image.sprite ? image.sprite->width : 1, th = image.sprite ? image.sprite->height : 1;
    SDL_FRect out = dst;
    SDL_Rect src{0, 0, tw, th};
    if (image.fillMethod == FillMethod::Horizontal) {
        // At least one column, so a small fill still has something to copy: 10 columns at 0.04
        // round to 0 and are raised to 1. For the one-pixel white sprite the target width alone
        // shows the amount.
        const int kept = std::max(1, static_cast<int>(std::lround(tw * f)));
        out.w = dst.w * f;
        src.w = kept;
        // Filling from the right shows the picture's right part at the right end.
        if (image.fillOrigin == static_cast<int>(FillOrigin::Right)) {
            // At 0.25, a target at x = 100 and 200 wide shows 50 pixels from x = 250; of 64
            // picture columns the last 16 are used, from 48.
            out.x = dst.x + dst.w - out.w;
            src.x = tw - kept;
        }
    } else {
        const int kept = std::max(1, static_cast<int>(std::lround(th * f)));
        out.h = dst.h * f;
        src.h = kept;
        // Rows count from the picture's top; filling from the bottom keeps the bottom rows.
        if (image.fillOrigin != static_cast<int>(FillOrigin::Top)) {
            out.y = dst.y + dst.h - out.h;
            src.y = th - kept;
        }
    }
    SDL_RenderCopyF(renderer_, tex, &src, &out);
}

// Builds a fan of triangles around the centre, whose outer points follow the square's outline from
// the origin edge to the fill angle.
void SdlUiDrawer::DrawRadial(UIImage& image, SDL_Texture* tex, const SDL_FRect& dst) {
    const float f = image.FillAmount();
    if (f <= 0.0f) return;
    // A full circle is the whole picture, drawn with the tint DrawImage has already set.
    if (f >= 1.0f) {
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        return;
    }
    // Unit square, y up; the sweep starts at the middle of the origin edge.
    static constexpr Vector2 kStart[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Origins 0 to 3 are bottom, right, top and left; values outside are held to the nearest.
    const Vector2 d0 = kStart[std::clamp(image.fillOrigin, 0, 3)];
    // With y up a positive angle turns counter-clockwise, so a clockwise sweep negates it.
    const float sign = image.fillClockwise ? -1.0f : 1.0f;
    const float total = f * 2.0f * Mathf::PI;
    const Color c = image.DrawColor();
    const SDL_Color vc{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    auto vertex = [&](Vector2 uv) {
        // Both the screen and the texture count rows from the top, so y is turned over for each.
        return SDL_Vertex{{dst.x + uv.x * dst.w, dst.y + (1.0f - uv.y) * dst.h}, vc, {uv.x, 1.0f - uv.y}};
    };
    // Turns the start direction by the angle, then lengthens it until its larger component is 0.5,
    // which is on the outline. From the bottom, 45 degrees clockwise ends at (0, 0), the
    // bottom-left corner.
    auto onEdge = [&](float a) {
        const float ca = std::cos(sign * a), sa = std::sin(sign * a);
        const Vector2 dir{d0.x * ca - d0.y * sa, d0.x * sa + d0.y * ca};
        const float reach = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
        return Vector2{0.5f + dir.x * reach, 0.5f + dir.y * reach};
    };
    // The square's outline is straight between multiples of 45 degrees from an edge middle.
    SDL_Vertex verts[12];
    int n = 0;
    verts[n++] = vertex({0.5f, 0.5f});
    const float step = Mathf::PI / 4.0f;
    // Stepping by 45 degrees puts a point on each corner passed, without which the outline would
    // cut across it. The limit of 11 keeps room for the end point.
    for (float a = 0.0f; a < total && n < 11; a += step) verts[n++] = vertex(onEdge(a));
    verts[n++] = vertex(onEdge(total));
    int idx[30];
    int m = 0;
    // One triangle for each pair of neighbouring outline points. A fill of 0.3 ends at 108
    // degrees: outline points at 0, 45, 90 and 108 make 3 triangles and 9 indices. Twelve vertices
    // would need 30, the size of idx.
    for (int i = 1; i + 1 < n; ++i) {
        idx[m++] = 0;
        idx[m++] = i;
        idx[m++] = i + 1;
    }
    // The vertex colours carry the tint here.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(renderer_, tex, verts, n, idx, m);
}

void SdlUiDrawer::DrawText(UIText& text) {
    if (text.text.empty()) return;
    const Color color = text.DrawColor();
    if (color.a <= 0.0f) return;
    RectTransform& rt = text.rectTransform();
    const Rect screen = rt.ScreenRect();
    // Font sizes are in canvas units and follow the vertical scale.
    const float px = text.fontSize * PixelsPerUnit(rt, screen).y;
    if (px < 1.0f) return;
    const int size = static_cast<int>(std::lround(px));

    const SDL_FRect box = ToSdl(screen);
    const std::vector<std::string>& lines = LinesOf(text, size, box.w);
    const float advance = text.lineSpacing * px;
    // Stands in when no line has a texture, as with a text of blank lines; otherwise the first
    // rendered line gives the height.
    float lineH = px * 1.2f;
    for (const std::string& line : lines) {
        if (TextTexture t = text_.Get(line, size, text.bold); t.texture) {
            lineH = static_cast<float>(t.height);
            break;
        }
    }
    // LinesOf returns at least one line for a text, so the subtraction cannot wrap. Three lines of
    // height 24 at an advance of 30 take 84.
    const float blockH = lineH + advance * static_cast<float>(lines.size() - 1);
    // A share of 1 puts the block at the top of the box and 0 at the bottom; a block of 84 in a
    // box of 100 at 0.5 starts 8 below the top.
    float y = box.y + (box.h - blockH) * (1.0f - text.VerticalShare());
    for (const std::string& line : lines) {
        const TextTexture t = text_.Get(line, size, text.bold);
        if (t.texture) {
            const float w = static_cast<float>(t.width);
            // A line wider than the box makes the difference negative, so it sticks out on the
            // sides according to the same share.
            SDL_FRect dst{std::round(box.x + (box.w - w) * text.HorizontalShare()), std::round(y), w,
                          static_cast<float>(t.height)};
            if (text.shadow && text.shadowColor.a > 0.0f) {
                SDL_FRect sh = dst;
                sh.x += std::round(text.shadowOffset.x * px);
                sh.y -= std::round(text.shadowOffset.y * px);
                Color c = text.shadowColor;
                c.a *= color.a;
                Tint(t.texture, c);
                SDL_RenderCopyF(renderer_, t.texture, nullptr, &sh);
            }
            Tint(t.texture, color);
            SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
        }
        // Blank lines take their space too. y itself is not rounded, so rounding errors do not add
        // up down the block.
        y += advance;
    }
}

float SdlUiDrawer::LineWidth(const std::string& line, int pixelSize, bool bold) {
    return static_cast<float>(text_.Get(line, pixelSize, bold).width);
}

// Breaks a text into lines and keeps the result per component until something that affects the
// breaks changes. The returned reference points into the cache, so it is to be used before the
// next call.
const std::vector<std::string>& SdlUiDrawer::LinesOf(const UIText& text, int pixelSize, float width) {
    const int w = static_cast<int>(std::lround(width));
    Wrapped& entry = wrapped_[&text];
    // The token tells a new component at a reused address from the old one; a fresh entry has none
    // and so fails the test.
    if (entry.alive == text.AliveToken() && entry.text == text.text && entry.pixelSize == pixelSize &&
        entry.width == w && entry.bold == text.bold && entry.wrap == text.wrap) {
        return entry.lines;
    }
    // Dead components are swept out when a text needs new breaks and the cache has grown past 512
    // entries. The current entry is spared because it is about to be filled.
    if (wrapped_.size() > 512) {
        std::erase_if(wrapped_, [&](const auto& kv) {
            return kv.first != &text && !(kv.second.alive && *kv.second.alive);
        });
    }
    Wrapped& e = wrapped_[&text];
    e = Wrapped{text.AliveToken(), text.text, pixelSize, w, text.bold, text.wrap, {}};
    std::size_t from = 0;
    // One round per paragraph: "a\n\nb" gives "a", an empty line and "b", and a newline at the end
    // gives a last empty line.
    while (true) {
        const std::size_t at = text.text.find('\n', from);
        const std::string paragraph =
            text.text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!text.wrap || paragraph.empty() || LineWidth(paragraph, pixelSize, text.bold) <= width) {
            e.lines.push_back(paragraph);
        } else {
            // Greedy: as many words as fit; a single word wider than the box gets a line of its own.
            std::string line;
            std::size_t start = 0;
            while (start <= paragraph.size()) {
                std::size_t end = paragraph.find(' ', start);
                if (end == std::string::npos) end = paragraph.size();
                const std::string word = paragraph.substr(start, end - start);
                // In a width of 100, "one two" at 60 is kept; if adding "three" makes 110, "one
                // two" is stored and "three" starts the next line.
                const std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && LineWidth(candidate, pixelSize, text.bold) > width) {
                    e.lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                start = end + 1;
            }
            // The loop stores a line only when the next word overflows it, so the last one is
            // still pending here.
            e.lines.push_back(line);
        }
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return e.lines;
}

}  // namespace qv
