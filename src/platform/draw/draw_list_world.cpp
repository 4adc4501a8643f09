// The world half of the frame: the camera's background, then sprites and texts in sorting order.
#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/draw/draw_list_builder.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "platform/text_renderer.h"
#include "platform/ui/canvas.h"

namespace qv {

namespace {
// Frames between two sweeps of the ages kept for dead components.
constexpr std::int64_t kForgetEvery = 60;
}  // namespace

// The one-pixel opaque white sprite lets images without a picture take the ordinary sprite path
// and show their plain colour.
DrawListBuilder::DrawListBuilder(TextMetrics& metrics) : metrics_(metrics) {
    auto white = std::make_shared<Sprite>();
    white->name = "ui_white";
    white->width = white->height = 1;
    white->pixels = {0xFFFFFFFFu};
    white_ = std::move(white);
}

// The order of steps matters. The frame is set before anything is added because Add culls against
// it, and the walk fills both vectors before they are sorted and painted. Canvases come last and
// so cover the world.
void DrawListBuilder::Build(Runtime& rt, int width, int height, DrawList& out) {
    out.Clear();
    out.frame = {0, 0, width, height};
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    Camera* cam = Camera::MainOf(rt);
    camera_ = cam;
    // Without a camera of positive size the background, sprites and world-space texts are left
    // out, while screen-space texts and canvases are still drawn. The test also guards the
    // division below.
    hasCamera_ = cam && cam->orthographicSize > 0.0f;
    if (hasCamera_) {
        // The camera's size is half the visible height: 5 units in a frame 600 high give 60 pixels
        // per unit.
        pixelsPerUnit_ = height_ / (2.0f * cam->orthographicSize);
        DrawCommand fill;
        fill.kind = DrawKind::Fill;
        fill.color = Rgba8::From(cam->backgroundColor);
        // Add drops commands with zero alpha, so a transparent background colour would otherwise
        // leave no fill at all.
        fill.color.a = 255;
        fill.dst = {0.0f, 0.0f, width_, height_};
        out.Add(fill);
    }
    // One walk over the tree into kept vectors: no allocation per frame once warmed up.
    items_.clear();
    canvases_.clear();
    for (const auto& root : rt.Roots()) Visit(*root);
    AddWorld(out);
    AddCanvases(out);
    if (++frames_ % kForgetEvery == 0) {
        // The shared token outlives its component, so it can be read here although the key may
        // point to freed memory.
        std::erase_if(seen_, [](const auto& kv) { return !*kv.second.alive; });
    }
}

std::uint64_t DrawListBuilder::AgeOf(const Component* c) {
    auto& token = c->AliveToken();
    auto it = seen_.find(c);
    // A different token at the same address is a new component in reused memory.
    if (it == seen_.end() || it->second.alive != token) {
        // Numbers only grow and are not reused, so two components never share an age.
        Seen s{token, nextAge_++};
        seen_[c] = s;
        return s.age;
    }
    return it->second.age;
}

// An inactive object ends the walk for its whole subtree, not just for itself.
void DrawListBuilder::Visit(const GameObject& go) {
    if (!go.IsAlive() || !go.ActiveSelf()) return;
    for (const auto& c : go.Components()) {
        if (!c->IsAlive() || !c->Enabled()) continue;
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) {
            // The age is given only once there is something to show, so a renderer that starts out
            // transparent counts as younger than those already visible.
            if (sr->sprite && sr->color.a > 0.0f)
                items_.push_back({sr->sortingLayer, sr->sortingOrder, AgeOf(sr), sr, nullptr});
        } else if (auto* tr = dynamic_cast<const TextRenderer*>(c.get())) {
            if (!tr->text.empty() && tr->color.a > 0.0f)
                items_.push_back({tr->sortingLayer, tr->sortingOrder, AgeOf(tr), nullptr, tr});
        } else if (auto* canvas = dynamic_cast<Canvas*>(c.get())) {
            // Nested canvases are not collected, since AddTree reaches them through their root and
            // they would be painted twice.
            if (canvas->IsRootCanvas()) canvases_.push_back(canvas);
        }
    }
    for (const auto& child : go.Children()) Visit(*child);
}

void DrawListBuilder::AddWorld(DrawList& out) {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Ages are unique, so renderers with equal layer and order keep their places from frame to
        // frame despite the unstable sort.
        return a.age < b.age;
    });
    for (const Item& it : items_) {
        if (it.sprite) {
            AddSprite(*it.sprite, out);
        } else {
            AddWorldText(*it.text, out);
        }
    }
}

void DrawListBuilder::AddSprite(const SpriteRenderer& sr, DrawList& out) const {
    if (!hasCamera_) return;
    const GameObject& go = sr.gameObject();
    const Vector3 scale = go.LossyScale();
    const Vector2 size = sr.DrawSize();
    // The size takes the absolute scale; the sign of a mirrored scale goes into the flip flags
    // below.
    const float w = size.x * std::fabs(scale.x) * pixelsPerUnit_;
    const float h = size.y * std::fabs(scale.y) * pixelsPerUnit_;
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    const Vector3 s = camera_->WorldToScreenPoint(go.Position());
    const float cx = s.x, cy = height_ - s.y;

    DrawCommand c;
    c.kind = DrawKind::Sprite;
    c.sprite = &sr.sprite;
    c.spriteId = sr.sprite->id;
    c.color = Rgba8::From(sr.color);
    // The pivot counts from the picture's bottom-left corner, y up like the world.
    const Vector2 pivot = sr.sprite->pivot;
    // With pivot (0.5, 0), w = 40 and h = 60 at the point (100, 200), the box starts at (80, 140)
    // and its bottom middle lies on the point. The centre (20, 60) is that same point seen from
    // the corner, so the sprite turns around its pivot.
    c.dst = {cx - pivot.x * w, cy - (1.0f - pivot.y) * h, w, h};
    c.centre = {pivot.x * w, (1.0f - pivot.y) * h};
    // The comparison works as an exclusive or: a flip on an object with negative scale cancels
    // out.
    if (sr.flipX != (scale.x < 0)) c.flip |= kFlipHorizontal;
    if (sr.flipY != (scale.y < 0)) c.flip |= kFlipVertical;
    // The world turns counter-clockwise with y up; the screen's y points down.
    c.angle = -go.RotationZ();
    out.Add(c);
}

void DrawListBuilder::AddWorldText(const TextRenderer& tr, DrawList& out) {
    const GameObject& go = tr.gameObject();
    const Vector3 scale = go.LossyScale();
    float cx = 0, cy = 0;
    float px = tr.fontSize * std::fabs(scale.y);
    // Here the position is already in pixels, counted from the bottom, so no camera is needed.
    if (tr.screenSpace) {
        cx = go.Position().x;
        cy = height_ - go.Position().y;
    } else {
        if (!hasCamera_) return;
        const Vector3 s = camera_->WorldToScreenPoint(go.Position());
        cx = s.x;
        cy = height_ - s.y;
    }
    // Only a world-space size not given in pixels is in world units: 0.5 at 60 pixels per unit
    // becomes 30.
    if (!tr.sizeInPixels && !tr.screenSpace) px *= pixelsPerUnit_;
    if (px < 1.0f) return;

    DrawCommand c;
    c.kind = DrawKind::Text;
    c.text = tr.text;
    c.textSize = static_cast<int>(std::lround(px));
    c.bold = tr.bold;
    const TextSize size = metrics_.Measure(c.text, c.textSize, c.bold);
    if (size.width <= 0 || size.height <= 0) return;
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    // The distance from the text's left edge to its anchor: 0, half the width or the full width.
    // It also serves as the turning centre, so a turned text pivots on its anchor.
    const float ax =
        tr.alignment == TextAlignment::Left ? 0.0f : (tr.alignment == TextAlignment::Right ? w : w * 0.5f);
    c.dst = {std::round(cx - ax), std::round(cy - h * 0.5f), w, h};
    c.centre = {ax, h * 0.5f};
    c.angle = -go.RotationZ();
    if (tr.shadow && tr.shadowColor.a > 0.0f) {
        // The copy keeps angle and centre, so the shadow turns by the same amount around its own
        // shifted anchor, and the offset stays fixed on screen.
        DrawCommand sh = c;
        sh.dst.x += std::round(tr.shadowOffset.x * px);
        sh.dst.y -= std::round(tr.shadowOffset.y * px);
        Color shadow = tr.shadowColor;
        shadow.a *= tr.color.a;
        sh.color = Rgba8::From(shadow);
        out.Add(sh);
    }
    c.color = Rgba8::From(tr.color);
    out.Add(c);
}

}  // namespace qv
