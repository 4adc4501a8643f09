/*
 * Paints the commands of a draw list that touch a region, in list order, as SDL renderer calls.
 * Play sets the clip for a command, then fills a rectangle itself or passes the command to
 * PlaySprite, PlayText or PlayFan. PlaySprite offers the picture to PlayAtSize first and stretches
 * it through SDL only when that returns false. The clip set last is remembered in applied_ during
 * one Play, and UseClip relies on nothing else changing it meanwhile.
 */
#include "platform/sdl/sdl_draw_player.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/sdl_scaled_textures.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_textures.h"

namespace qv {

namespace {

// SDL keeps these values on the texture until they are set again, so a reused texture needs its
// tint set before it is copied.
void Tint(SDL_Texture* tex, const Rgba8& c) {
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
}

SDL_FRect ToSdl(const FloatBox& b) {
    return {b.x, b.y, b.w, b.h};
}

SDL_RendererFlip FlipOf(std::uint8_t flip) {
    int f = SDL_FLIP_NONE;
    if (flip & kFlipHorizontal) f |= SDL_FLIP_HORIZONTAL;
    if (flip & kFlipVertical) f |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(f);
}

}  // namespace

void SdlDrawPlayer::UseClip(const PixelBox& clip) {
    if (clip == applied_) return;
    applied_ = clip;
    // An empty clip rectangle would mean "no clipping" to SDL; commands never have one here.
    const SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDrawPlayer::Play(const DrawList& list, const PixelBox& region) {
    // The previous Play removed the renderer's clip, so the box it remembered must not count as
    // set. Negative sizes match no clip that gets past the empty check below.
    applied_ = {-1, -1, -1, -1};
    for (const DrawCommand& c : list.Commands()) {
        if (!c.bounds.Overlaps(region)) continue;
        const PixelBox clip = c.clipped ? PixelBox::Intersect(c.clip, region) : region;
        if (clip.Empty()) continue;
        UseClip(clip);
        switch (c.kind) {
            case DrawKind::Fill: {
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                const SDL_FRect r = ToSdl(c.dst);
                SDL_RenderFillRectF(renderer_, &r);
                break;
            }
            case DrawKind::Sprite:
                PlaySprite(c);
                break;
            case DrawKind::Text:
                PlayText(c);
                break;
            case DrawKind::Fan:
                PlayFan(list, c);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// A picture neither turned nor flipped goes on whole pixels: at its own size straight from its
// texture, otherwise from a copy at the size shown. Edges are rounded, not sizes, so the nine
// parts of a panel meet without gaps.
bool SdlDrawPlayer::PlayAtSize(const DrawCommand& c) {
    // False hands the command back to PlaySprite, which draws it at fractional coordinates; true
    // means it is dealt with, even when nothing was painted.
    if (!scaled_ || c.angle != 0.0f || c.flip != kFlipNone) return false;
    // With x 10.4 and width 5.3 the edges 10.4 and 15.7 become 10 and 16, and a neighbour starting
    // at 15.7 starts at 16 too. Rounding the width to 5 would leave column 15 bare.
    const int x0 = static_cast<int>(std::lround(c.dst.x)), y0 = static_cast<int>(std::lround(c.dst.y));
    const int x1 = static_cast<int>(std::lround(c.dst.x + c.dst.w)),
              y1 = static_cast<int>(std::lround(c.dst.y + c.dst.h));
    const SDL_Rect out{x0, y0, x1 - x0, y1 - y0};
    if (out.w <= 0 || out.h <= 0) return true;
    const Sprite& sprite = **c.sprite;
    // A one-pixel picture (a plain rectangle of the interface) is a fill of its tinted colour.
    if (sprite.width == 1 && sprite.height == 1 && sprite.pixels.size() == 1) {
        const std::uint32_t p = sprite.pixels[0];
        // Multiplies two 0-255 values and rounds to nearest: 200 by 200 gives 157, where plain
        // division would give 156.
        auto mul = [](std::uint32_t channel, std::uint8_t tint) {
            return static_cast<Uint8>((channel * tint + 127u) / 255u);
        };
        SDL_SetRenderDrawColor(renderer_, mul(p & 0xFF, c.color.r), mul((p >> 8) & 0xFF, c.color.g),
                               mul((p >> 16) & 0xFF, c.color.b), mul(p >> 24, c.color.a));
        SDL_RenderFillRect(renderer_, &out);
        return true;
    }
    const int sw = c.src.Empty() ? sprite.width : c.src.w, sh = c.src.Empty() ? sprite.height : c.src.h;
    SDL_Texture* tex = nullptr;
    const SDL_Rect src{c.src.x, c.src.y, c.src.w, c.src.h};
    const SDL_Rect* srcp = nullptr;
    const SDL_Rect whole{0, 0, out.w, out.h};
    if (out.w == sw && out.h == sh) {
        tex = sprites_.Get(*c.sprite);
        srcp = c.src.Empty() ? nullptr : &src;
    } else {
        tex = scaled_->Get(sprite, c.src, out.w, out.h);
        // The texture may be larger than the size asked for, as the shared scratch one can be, so
        // only its top-left corner is copied.
        srcp = &whole;
    }
    if (!tex) return false;
    Tint(tex, c.color);
    SDL_RenderCopy(renderer_, tex, srcp, &out);
    return true;
}

void SdlDrawPlayer::PlaySprite(const DrawCommand& c) {
    if (PlayAtSize(c)) return;
    SDL_Texture* tex = sprites_.Get(*c.sprite);
    if (!tex) return;
    Tint(tex, c.color);
    const SDL_Rect src{c.src.x, c.src.y, c.src.w, c.src.h};
    const SDL_Rect* srcp = c.src.Empty() ? nullptr : &src;
    const SDL_FRect dst = ToSdl(c.dst);
    if (c.angle == 0.0f && c.flip == kFlipNone) {
        SDL_RenderCopyF(renderer_, tex, srcp, &dst);
    } else {
        // SDL takes the angle in degrees, clockwise, and the centre relative to the top-left
        // corner of dst.
        const SDL_FPoint centre{c.centre.x, c.centre.y};
        SDL_RenderCopyExF(renderer_, tex, srcp, &dst, c.angle, &centre, FlipOf(c.flip));
    }
}

void SdlDrawPlayer::PlayText(const DrawCommand& c) {
    const TextTexture t = text_.Get(c.text, c.textSize, c.bold);
    if (!t.texture) return;
    Tint(t.texture, c.color);
    // The size comes from the rendered line, not from c.dst, which gives only the position.
    const SDL_FRect dst{c.dst.x, c.dst.y, static_cast<float>(t.width), static_cast<float>(t.height)};
    if (c.angle == 0.0f) {
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
    } else {
        const SDL_FPoint centre{c.centre.x, c.centre.y};
        SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, c.angle, &centre, SDL_FLIP_NONE);
    }
}

void SdlDrawPlayer::PlayFan(const DrawList& list, const DrawCommand& c) {
    SDL_Texture* tex = sprites_.Get(*c.sprite);
    if (!tex) return;
    // The vertex colours carry the tint here.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Vertex verts[16];
    const std::uint32_t n = c.count < 16 ? c.count : 16;
    const SDL_Color vc{c.color.r, c.color.g, c.color.b, c.color.a};
    for (std::uint32_t i = 0; i < n; ++i) {
        const FanVertex& v = list.Vertices()[c.first + i];
        verts[i] = SDL_Vertex{{v.x, v.y}, vc, {v.u, v.v}};
    }
    fanIndices_.clear();
    // The triangles share vertex 0: five vertices give 0-1-2, 0-2-3 and 0-3-4. Writing i + 1 < n
    // avoids n - 1, which would wrap for an unsigned n of 0.
    for (std::uint32_t i = 1; i + 1 < n; ++i) {
        fanIndices_.push_back(0);
        fanIndices_.push_back(static_cast<int>(i));
        fanIndices_.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(renderer_, tex, verts, static_cast<int>(n), fanIndices_.data(),
                       static_cast<int>(fanIndices_.size()));
}

}  // namespace qv
