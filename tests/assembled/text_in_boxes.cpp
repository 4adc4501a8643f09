#include "tests/assembled/text_in_boxes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "art/sprite_library.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_text.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv::assembled {

namespace {

// Pixels of the game area, y down, as the draw list counts them.
FloatBox PixelsOf(RectTransform& rect, float frameHeight) {
    const Rect r = rect.ScreenRect();
    return {r.x, frameHeight - r.yMax(), r.width, r.height};
}

std::string PathOf(const GameObject& go) {
    std::string path = go.Name();
    for (const GameObject* p = go.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// How far the line reaches beyond the box shrunk by inset on every side (0 when inside).
float Overshoot(const FloatBox& line, const FloatBox& box, float inset) {
    const float left = box.x + inset - line.x;
    const float right = line.x + line.w - (box.x + box.w - inset);
    const float top = box.y + inset - line.y;
    const float bottom = line.y + line.h - (box.y + box.h - inset);
    return std::max({0.0f, left, right, top, bottom});
}

}  // namespace

// The part of a picture its pixels cover (alpha at least a half), in the picture's pixels from
// its top-left corner: pictures such as the panel have a shadow and a margin around what shows.
const TextInBoxes::Covered& TextInBoxes::CoveredPart(const std::string& name) {
    auto it = covered_.find(name);
    if (it != covered_.end()) return it->second;
    Covered c;
    if (SpritePtr s = art_->FindSprite(name); s && s->width > 0 && !s->pixels.empty()) {
        c.width = s->width;
        c.height = s->height;
        int x0 = s->width, y0 = s->height, x1 = 0, y1 = 0;
        for (int y = 0; y < s->height; ++y) {
            for (int x = 0; x < s->width; ++x) {
                if ((s->pixels[static_cast<std::size_t>(y * s->width + x)] >> 24) < 128u) continue;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
            }
        }
        if (x1 > x0 && y1 > y0) c.part = {x0, y0, x1 - x0, y1 - y0};
    }
    return covered_.emplace(name, c).first->second;
}

// Where the covered part of the picture shows on the screen, drawn over rect as the draw list
// draws it (stretched, or with its corners kept at their size when nine-sliced).
FloatBox TextInBoxes::ShownPart(const UIImage& image, const FloatBox& rect) {
    if (!image.sprite || image.type == ImageType::Filled) return rect;
    const Covered& c = CoveredPart(image.sprite->name);
    if (c.part.Empty()) return rect;
    auto along = [](float from, float length, int at, int size, float lowBorder, float highBorder,
                    int lowPixels, int highPixels) {
        if (lowPixels > 0 && at <= lowPixels)
            return from + static_cast<float>(at) * lowBorder / static_cast<float>(lowPixels);
        if (highPixels > 0 && at >= size - highPixels)
            return from + length -
                   static_cast<float>(size - at) * highBorder / static_cast<float>(highPixels);
        const float inner = static_cast<float>(size - lowPixels - highPixels);
        const float share = inner > 0.0f ? static_cast<float>(at - lowPixels) / inner : 0.0f;
        return from + lowBorder + share * (length - lowBorder - highBorder);
    };
    int sl = 0, sr = 0, st = 0, sb = 0;
    float dl = 0.0f, dr = 0.0f, dt = 0.0f, db = 0.0f;
    if (image.type == ImageType::Sliced) {
        // The same corner sizes as the draw list gives them.
        const ImageBorder& b = image.border;
        sl = std::clamp(static_cast<int>(b.left), 0, c.width);
        sr = std::clamp(static_cast<int>(b.right), 0, c.width - sl);
        st = std::clamp(static_cast<int>(b.top), 0, c.height);
        sb = std::clamp(static_cast<int>(b.bottom), 0, c.height - st);
        const Vector2 size = const_cast<UIImage&>(image).rectTransform().Size();
        const float k = image.borderScale * (size.x > 0.0f ? rect.w / size.x : 1.0f);
        dl = static_cast<float>(sl) * k, dr = static_cast<float>(sr) * k;
        dt = static_cast<float>(st) * k, db = static_cast<float>(sb) * k;
        if (dl + dr > rect.w && dl + dr > 0.0f) dl *= rect.w / (dl + dr), dr = rect.w - dl;
        if (dt + db > rect.h && dt + db > 0.0f) dt *= rect.h / (dt + db), db = rect.h - dt;
    }
    const float x0 = along(rect.x, rect.w, c.part.x, c.width, dl, dr, sl, sr);
    const float x1 = along(rect.x, rect.w, c.part.Right(), c.width, dl, dr, sl, sr);
    const float y0 = along(rect.y, rect.h, c.part.y, c.height, dt, db, st, sb);
    const float y1 = along(rect.y, rect.h, c.part.Bottom(), c.height, dt, db, st, sb);
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// Windows (popups, messages, dialogs, the settings, advertisements) hold their texts on their
// panels; the screens' own badges and icons may sit over an edge on purpose.
bool InsideWindow(const UIText& text) {
    for (const GameObject* go = &text.gameObject(); go; go = go->Parent()) {
        if (go->GetComponent<ModalLayer>() || go->GetComponent<PopUpsController>()) return true;
    }
    return false;
}

// The nearest picture drawn under the text (on its own object or above it) that holds the middle
// of the text's box: what the text is written on.
const UIImage* PictureUnder(const UIText& text, const FloatBox& box, float frameHeight) {
    const float cx = box.x + box.w * 0.5f, cy = box.y + box.h * 0.5f;
    for (const GameObject* go = &text.gameObject(); go; go = go->Parent()) {
        const auto* image = go->GetComponent<UIImage>();
        if (!image || !image->Enabled() || image->DrawColor().a <= 0.05f) continue;
        auto* rect = go->GetComponent<RectTransform>();
        if (!rect) continue;
        const FloatBox b = PixelsOf(*rect, frameHeight);
        if (cx >= b.x && cx <= b.x + b.w && cy >= b.y && cy <= b.y + b.h) return image;
    }
    return nullptr;
}

}  // namespace

TextInBoxes::TextInBoxes()
    : font_(std::make_unique<SdlTextCache>(nullptr)), art_(std::make_unique<SpriteLibrary>()) {
    if (!font_->Open(kDefaultFontPath, kDefaultBoldFontPath, error_)) return;
    builder_ = std::make_unique<DrawListBuilder>(*font_);
}

TextInBoxes::~TextInBoxes() = default;

bool TextInBoxes::Ready(std::string& error) const {
    error = error_;
    return builder_ != nullptr;
}

std::vector<std::string> TextInBoxes::Problems(Runtime& rt) {
    if (!builder_) return {"the window's font cannot be opened: " + error_};
    std::vector<std::string> problems;
    const Screen kept = rt.GetScreen();
    for (const auto& [width, height] : kScreens) {
        rt.GetScreen().width = width;
        rt.GetScreen().height = height;
        for (std::string& p : ProblemsAt(rt)) {
            problems.push_back(std::to_string(width) + "x" + std::to_string(height) + ": " + std::move(p));
        }
    }
    // Laid out again at the size the game runs at, so what the test presses next is where it shows.
    rt.GetScreen() = kept;
    builder_->Build(rt, kept.width, kept.height, list_);
    return problems;
}

std::vector<std::string> TextInBoxes::ProblemsAt(Runtime& rt) {
    std::vector<std::string> problems;
    const Screen& screen = rt.GetScreen();
    builder_->Build(rt, screen.width, screen.height, list_);
    const float h = static_cast<float>(screen.height);
    const FloatBox frame{0.0f, 0.0f, static_cast<float>(screen.width), h};
    auto report = [&](const DrawCommand& c, const UIText& text, const std::string& why, float by) {
        std::ostringstream line;
        line << "'" << c.text << "' (" << PathOf(text.gameObject()) << ", " << c.textSize << " px) " << why
             << " by " << std::lround(std::ceil(by)) << " px";
        problems.push_back(line.str());
    };
    // Rounding to whole pixels may move a line by one.
    constexpr float kSlack = 1.0f;
    const float margin = kMargin * static_cast<float>(screen.width) / kDesignWidth;
    for (const DrawCommand& c : list_.Commands()) {
        if (c.kind != DrawKind::Text || !c.source) continue;
        const auto& text = *static_cast<const UIText*>(c.source);
        // The shadow is the same line moved a little: the line in the text's colour is what counts.
        if (!(c.color == Rgba8::From(text.DrawColor()))) continue;
        const FloatBox own = PixelsOf(const_cast<UIText&>(text).rectTransform(), h);
        // A line in a scrolled list or map may be cut by the list's edge: that is scrolling.
        if (float by = c.clipped ? 0.0f : Overshoot(c.dst, frame, 0.0f); by > kSlack) {
            report(c, text, "leaves the screen", by);
        } else if (float by2 = Overshoot(c.dst, own, 0.0f); by2 > kSlack) {
            report(c, text, "overflows its box", by2);
        } else if (const UIImage* under = InsideWindow(text) ? PictureUnder(text, own, h) : nullptr) {
            const FloatBox b = ShownPart(*under, PixelsOf(const_cast<UIImage*>(under)->rectTransform(), h));
            if (float by3 = Overshoot(c.dst, b, margin); by3 > kSlack)
                report(c, text, "runs to the edge of " + under->gameObject().Name(), by3);
        }
    }
    return problems;
}

}  // namespace qv::assembled
