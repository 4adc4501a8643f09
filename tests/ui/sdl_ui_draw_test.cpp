// The window back end draws the interface over the world: a sliced panel, filled images, a text and
// a mask, checked on the pixels of an offscreen frame (SDL's dummy video driver).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "art/sprite_library.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace qv {
namespace {

struct Rgb {
    int r, g, b;
};

class SdlUiDraw : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SdlBackendSettings settings;
        settings.frameRate = 0;
        settings.hidden = true;
        std::string error;
        backend = SdlBackend::Create(rt, settings, error);
        ASSERT_TRUE(backend) << error;
        rt.CreateObject("cam").AddComponent<Camera>()->backgroundColor = Color::Hex(0x204060);
        canvas = &CreateCanvas(rt, "Canvas");
    }

    UIImage* Image(GameObject& parent, Vector2 size, Vector2 at, Color color) {
        RectTransform& r = CreateUIElement(rt, "img", parent, size, at);
        UIImage* img = r.gameObject().AddComponent<UIImage>();
        img->color = color;
        return img;
    }

    FrameImage Frame() {
        EXPECT_TRUE(backend->BeginFrame(rt));
        rt.Step(1.0f / 35.0f);
        FrameImage img;
        std::string error;
        EXPECT_TRUE(backend->CaptureFrame(img, error)) << error;
        backend->EndFrame(rt);
        return img;
    }
    // Screen pixel (origin bottom-left) of the captured frame.
    static Rgb At(const FrameImage& img, int x, int y) {
        const std::uint32_t p = img.At(x, 959 - y);
        return {int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF)};
    }
    static bool Near(Rgb a, Rgb b, int tol = 4) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }

    Runtime rt;
    std::unique_ptr<SdlBackend> backend;
    Canvas* canvas = nullptr;
};

TEST_F(SdlUiDraw, PanelWithAHalfFilledBarAndAText) {
    SpriteLibrary art;
    // The panel: 400 x 300 centred, sliced so its corners stay round and its middle is plain.
    UIImage* panel = Image(canvas->gameObject(), {400, 300}, {0, 0}, Color::White());
    panel->sprite = art.FindSprite("panel");
    panel->type = ImageType::Sliced;
    panel->border = {64, 64, 64, 64};
    // A red bar 200 x 40 filled halfway from the left, 80 units below the middle.
    UIImage* bar = Image(panel->gameObject(), {200, 40}, {0, -80}, Color::Hex(0xFF0000));
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    // A ring filled a quarter clockwise from the top: only its upper-right quarter.
    UIImage* ring = Image(panel->gameObject(), {60, 60}, {120, 80}, Color::Hex(0x00C000));
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = static_cast<int>(RadialOrigin::Top);
    ring->fillAmount = 0.25f;
    // A black caption across the middle.
    RectTransform& label = CreateUIElement(rt, "label", panel->gameObject(), {300, 80}, {0, 30});
    UIText* text = label.gameObject().AddComponent<UIText>();
    text->text = "8888";
    text->fontSize = 60;
    text->bold = true;
    text->color = Color::Black();

    const FrameImage img = Frame();
    ASSERT_EQ(img.width, 540);
    const Rgb background{0x20, 0x40, 0x60};
    // Outside the panel the world's background shows; the panel's corner is cut round.
    EXPECT_TRUE(Near(At(img, 30, 480), background));
    EXPECT_TRUE(Near(At(img, 72, 332), background));
    // Inside, the panel is light.
    const Rgb inside = At(img, 150, 400);
    EXPECT_GT(inside.r, 200);
    EXPECT_GT(inside.b, 220);
    // The bar: red on its left half (x 170..270), panel on its right half.
    EXPECT_TRUE(Near(At(img, 200, 400), {255, 0, 0}));
    EXPECT_TRUE(Near(At(img, 265, 400), {255, 0, 0}));
    EXPECT_GT(At(img, 300, 400).g, 200);
    // The ring: centre (390, 560); drawn up and right of it, not elsewhere.
    EXPECT_TRUE(Near(At(img, 405, 575), {0, 0xC0, 0}, 8));
    EXPECT_GT(At(img, 375, 575).r, 150);
    EXPECT_GT(At(img, 405, 545).r, 150);
    // The text darkens some pixels of its line and none far above it.
    int dark = 0;
    for (int y = 490; y < 530; ++y)
        for (int x = 180; x < 360; ++x) dark += At(img, x, y).r < 60 ? 1 : 0;
    EXPECT_GT(dark, 300);
    for (int x = 180; x < 360; x += 4) EXPECT_GT(At(img, x, 600).r, 150) << x;
}

TEST_F(SdlUiDraw, MasksClipTheirChildrenAndLaterCanvasesDrawOnTop) {
    GameObject& view = Image(canvas->gameObject(), {200, 200}, {0, 0}, Color::Hex(0x0000FF))->gameObject();
    view.AddComponent<RectMask>();
    Image(view, {400, 100}, {0, 0}, Color::Hex(0xFFFF00));  // wider than the view
    Canvas& top = CreateCanvas(rt, "top", 3);
    Image(top.gameObject(), {40, 40}, {0, 0}, Color::Hex(0xFF00FF));
    const FrameImage img = Frame();
    EXPECT_TRUE(Near(At(img, 200, 480), {255, 255, 0}));       // inside the view
    EXPECT_TRUE(Near(At(img, 120, 480), {0x20, 0x40, 0x60}));  // clipped away
    EXPECT_TRUE(Near(At(img, 270, 560), {0, 0, 255}));
    EXPECT_TRUE(Near(At(img, 270, 480), {255, 0, 255}));  // the higher canvas
}

TEST_F(SdlUiDraw, LongTextsBreakBetweenWordsInsideTheirBox) {
    RectTransform& box = CreateUIElement(rt, "message", canvas->gameObject(), {200, 200}, {0, 0});
    UIText* text = box.gameObject().AddComponent<UIText>();
    text->text = "WWW WWW WWW";
    text->fontSize = 30;
    text->color = Color::White();
    auto darkRows = [&](const FrameImage& img, int& left, int& right) {
        int rows = 0;
        left = 540;
        right = 0;
        for (int y = 380; y < 580; ++y) {
            bool any = false;
            for (int x = 0; x < 540; ++x) {
                if (At(img, x, y).r > 180) {
                    any = true;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            rows += any ? 1 : 0;
        }
        return rows;
    };
    int left = 0, right = 0;
    const int wrappedRows = darkRows(Frame(), left, right);
    // Every line stays inside the 200-pixel box around the middle.
    EXPECT_GE(left, 170);
    EXPECT_LE(right, 370);
    text->wrap = false;
    const int oneLineRows = darkRows(Frame(), left, right);
    EXPECT_GT(wrappedRows, oneLineRows + oneLineRows / 2);  // two lines or more
    EXPECT_LT(left, 170);
}

}  // namespace
}  // namespace qv
