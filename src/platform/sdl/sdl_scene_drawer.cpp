/*
 * Turns the runtime's object tree into one frame. Draw fills the area with the main camera's
 * background, has Collect walk the tree through Visit, and sorts the gathered renderers before
 * copying them to the screen. Canvases met on the same walk are handed to the interface drawer,
 * which paints last and so covers the world. The items hold bare pointers into the tree, so they
 * are good just for the Draw that collected them. Positions arrive with y up and are turned over
 * here, because the screen counts y downwards.
 */
#include "platform/sdl/sdl_scene_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "platform/text_renderer.h"
#include "platform/ui/canvas.h"

namespace qv {

namespace {
// Counted in Draw calls: the 60th, 120th and so on sweep out what belongs to dead components and
// released sprites.
constexpr std::int64_t kForgetEvery = 60;

// Clamping comes before the cast, so a colour above 1 stays at 255 instead of wrapping; 0.5 gives
// 127.5, rounded to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// The tint stays on the texture, and one texture serves every renderer showing that sprite or
// line, so it has to be set again before a copy.
void Tint(SDL_Texture* tex, const Color& c) {
    SDL_SetTextureColorMod(tex, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(tex, ToByte(c.a));
}

// True when a box of this half-diagonal around the centre misses the area entirely.
bool OutsideArea(float cx, float cy, float w, float h, const PixelRect& area) {
    // Half the diagonal covers the box at whatever angle it is turned: a 30 x 40 box reaches 25
    // pixels, so a centre at x = -26 is outside and one at -25 is not.
    float reach = 0.5f * std::sqrt(w * w + h * h);
    return cx + reach < 0 || cy + reach < 0 || cx - reach > area.w || cy - reach > area.h;
}
}  // namespace

// Gives a component its number on first sight and the same one afterwards. The entry shares
// ownership of the token, so the token's address cannot be taken by a newer component while the
// entry exists, which is what makes the comparison below reliable.
std::uint64_t SdlSceneDrawer::AgeOf(const Component* c) {
    auto& token = c->AliveToken();
    auto it = seen_.find(c);
    // A different token at the same address is a new component in reused memory.
    if (it == seen_.end() || it->second.alive != token) {
        Seen s{token, nextAge_++};
        seen_[c] = s;
        return s.age;
    }
    return it->second.age;
}

void SdlSceneDrawer::ForgetDead() {
    // Looks at the shared flag and not at the key, which may point to freed memory by now.
    std::erase_if(seen_, [](const auto& kv) { return !*kv.second.alive; });
}

// Depth first, a parent's components before its children. Returning early for an inactive object
// hides its whole subtree.
void SdlSceneDrawer::Visit(const GameObject& go) {
    if (!go.IsAlive() || !go.ActiveSelf()) return;
    for (const auto& c : go.Components()) {
        if (!c->IsAlive() || !c->Enabled()) continue;
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) {
            // The age is asked for only once the renderer has something to show, so one that
            // starts fully transparent is numbered when it first becomes visible.
            if (sr->sprite && sr->color.a > 0.0f)
                items_.push_back({sr->sortingLayer, sr->sortingOrder, AgeOf(sr), sr, nullptr});
        } else if (auto* tr = dynamic_cast<const TextRenderer*>(c.get())) {
            if (!tr->text.empty() && tr->color.a > 0.0f)
                items_.push_back({tr->sortingLayer, tr->sortingOrder, AgeOf(tr), nullptr, tr});
        } else if (auto* canvas = dynamic_cast<Canvas*>(c.get())) {
            ui_.AddCanvas(canvas);
        }
    }
    for (const auto& child : go.Children()) Visit(*child);
}

void SdlSceneDrawer::Collect(Runtime& rt) {
    // One walk over the tree into a kept vector: no allocation per frame once warmed up.
    items_.clear();
    ui_.Clear();
    for (const auto& root : rt.Roots()) Visit(*root);
    // Ages are unique, so no two items compare equal and the order cannot flicker between frames
    // although this sort is not stable.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.age < b.age;
    });
}

void SdlSceneDrawer::Draw(Runtime& rt, const PixelRect& area) {
    Camera* cam = Camera::Main();
    View view;
    // Without a usable camera the background and the world sprites are left out, while
    // screen-space texts and canvases are still drawn.
    if (cam && cam->orthographicSize > 0.0f) {
        view.hasCamera = true;
        // The camera's size is half the visible height in world units: 720 pixels at size 5 give
        // 72 pixels per unit.
        view.pixelsPerUnit = static_cast<float>(area.h) / (2.0f * cam->orthographicSize);
        const Color& bg = cam->backgroundColor;
        SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
        SDL_Rect full{0, 0, area.w, area.h};
        SDL_RenderFillRect(renderer_, &full);
    }

    Collect(rt);
    for (const Item& it : items_) {
        if (it.sprite) {
            DrawSprite(*it.sprite, view, area);
        } else {
            DrawText(*it.text, view, area);
        }
    }
    ui_.Draw(area);
    if (++frames_ % kForgetEvery == 0) {
        ForgetDead();
        sprites_.Purge();
    }
}

void SdlSceneDrawer::DrawSprite(const SpriteRenderer& sr, const View& view, const PixelRect& area) {
    if (!view.hasCamera) return;
    SDL_Texture* tex = sprites_.Get(sr.sprite);
    if (!tex) return;
    const GameObject& go = sr.gameObject();
    Vector3 scale = go.LossyScale();
    Vector2 size = sr.DrawSize();
    // A negative scale means mirroring; its sign is dropped here and comes back in the flip flags
    // below.
    float w = size.x * std::fabs(scale.x) * view.pixelsPerUnit;
    float h = size.y * std::fabs(scale.y) * view.pixelsPerUnit;
    if (w <= 0.0f || h <= 0.0f) return;

    Vector3 s = Camera::Main()->WorldToScreenPoint(go.Position());
    float cx = s.x;
    float cy = static_cast<float>(area.h) - s.y;
    if (OutsideArea(cx, cy, w, h, area)) return;

    // The pivot counts from the picture's bottom-left corner, y up like the world.
    Vector2 pivot = sr.sprite->pivot;
    SDL_FRect dst{cx - pivot.x * w, cy - (1.0f - pivot.y) * h, w, h};
    // Measured from the corner of dst, so it lands on (cx, cy) and the rotation leaves that point
    // in place. With pivot (0.5, 0) and a 40 x 80 picture it is (20, 80), the middle of the bottom
    // edge.
    SDL_FPoint centre{pivot.x * w, (1.0f - pivot.y) * h};
    int flip = SDL_FLIP_NONE;
    // Two mirrorings cancel: flipX together with a negative x scale shows the picture unflipped.
    if (sr.flipX != (scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if (sr.flipY != (scale.y < 0)) flip |= SDL_FLIP_VERTICAL;
    Tint(tex, sr.color);
    // The world turns counter-clockwise with y up; the screen's y points down.
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -go.RotationZ(), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlSceneDrawer::DrawText(const TextRenderer& tr, const View& view, const PixelRect& area) {
    const GameObject& go = tr.gameObject();
    Vector3 scale = go.LossyScale();
    float cx = 0, cy = 0;
    float px = tr.fontSize * std::fabs(scale.y);
    // A screen-space position is already in pixels from the bottom-left corner, so no camera is
    // needed.
    if (tr.screenSpace) {
        cx = go.Position().x;
        cy = static_cast<float>(area.h) - go.Position().y;
    } else {
        if (!view.hasCamera) return;
        Vector3 s = Camera::Main()->WorldToScreenPoint(go.Position());
        cx = s.x;
        cy = static_cast<float>(area.h) - s.y;
    }
    // Otherwise the font size is in world units: 0.5 at 72 pixels per unit becomes 36 pixels.
    if (!tr.sizeInPixels && !tr.screenSpace) px *= view.pixelsPerUnit;
    if (px < 1.0f) return;

    TextTexture t = text_.Get(tr.text, static_cast<int>(std::lround(px)), tr.bold);
    if (!t.texture) return;
    float w = static_cast<float>(t.width);
    float h = static_cast<float>(t.height);
    float ax =
        tr.alignment == TextAlignment::Left ? 0.0f : (tr.alignment == TextAlignment::Right ? w : w * 0.5f);
    // The anchor may sit at either end of the line, so the text can reach its full width to one
    // side; doubling the width makes the half-diagonal cover that.
    if (OutsideArea(cx, cy, 2.0f * w, h, area)) return;
    // Whole pixels keep unrotated glyphs sharp, since the texture is sampled with linear
    // smoothing.
    SDL_FRect dst{std::round(cx - ax), std::round(cy - h * 0.5f), w, h};
    SDL_FPoint centre{ax, h * 0.5f};
    if (tr.shadow && tr.shadowColor.a > 0.0f) {
        SDL_FRect sh = dst;
        // The offset is a share of the font size with y up: -0.05 at 40 pixels moves the shadow 2
        // pixels down.
        sh.x += std::round(tr.shadowOffset.x * px);
        sh.y -= std::round(tr.shadowOffset.y * px);
        Color c = tr.shadowColor;
        // The shadow fades along with its text: 0.5 under a text at 0.4 is drawn at 0.2.
        c.a *= tr.color.a;
        Tint(t.texture, c);
        SDL_RenderCopyExF(renderer_, t.texture, nullptr, &sh, -go.RotationZ(), &centre, SDL_FLIP_NONE);
    }
    Tint(t.texture, tr.color);
    SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, -go.RotationZ(), &centre, SDL_FLIP_NONE);
}

}  // namespace qv
