// Window back end checks, drawn offscreen on SDL's dummy video driver (software renderer).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "art/palette.h"
#include "art/sprite_library.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sprite_renderer.h"
#include "platform/text_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace qv {
namespace {

// Channels are ints from 0 to 255, so a difference between two of them can go below zero without
// wrapping.
struct Rgb {
    int r, g, b;
};
// Pixels are packed with red in the lowest byte, then green, then blue; the alpha in the top byte
// is dropped. 0xFFFF0000 therefore gives {0, 0, 255}, pure blue.
Rgb RgbOf(std::uint32_t p) {
    return {int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF)};
}
// Compares each channel on its own. The default tolerance of 3 leaves room for rounding when
// colours are scaled or blended.
bool Near(Rgb a, Rgb b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Makes a one-colour opaque sprite from a 0xRRGGBB value, the order Color::Hex is also given in
// these tests, while the pixels need the reverse byte order.
SpritePtr Solid(std::uint32_t rgb, int w = 8, int h = 8) {
    auto s = std::make_shared<Sprite>();
    s->name = "solid";
    s->width = w;
    s->height = h;
    // Red and blue change places and green stays: 0xFF8800 becomes 0xFF0088FF.
    std::uint32_t px = 0xFF000000u | ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    s->pixels.assign(static_cast<std::size_t>(w * h), px);
    // Width pixels to a unit makes the sprite one unit wide by itself, whatever w is.
    s->pixelsPerUnit = static_cast<float>(w);
    return s;
}

// Left half red, right half blue, 2 units wide and 1 high.
SpritePtr HalfAndHalf() {
    auto s = std::make_shared<Sprite>();
    s->width = 16;
    s->height = 8;
    s->pixelsPerUnit = 8;
    // Red is the low byte, so 0xFF0000FF is opaque red and 0xFFFF0000 opaque blue. Pixels are
    // pushed row by row, x fastest.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) s->pixels.push_back(x < 8 ? 0xFF0000FFu : 0xFFFF0000u);
    return s;
}

// Gives each test its own runtime, a hidden window and a camera at the origin. The background
// 0x204060 is the colour tests expect wherever nothing may be drawn.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keep a display given on purpose (a look under Xvfb); otherwise draw without one.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        settings.frameRate = 0;
        settings.hidden = true;
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use backend
        // without a null check.
        backend = SdlBackend::Create(rt, settings, error);
        ASSERT_TRUE(backend) << error;
        auto* cam = rt.CreateObject("cam").AddComponent<Camera>();
        // This is half the height seen: 10 units over 960 rows make the 96 pixels per unit that At
        // counts with, and 540 columns show 5.625 units.
        cam->orthographicSize = 5.0f;
        cam->backgroundColor = Color::Hex(0x204060);
    }

    // Puts a sprite on an object of its own. Objects are created in call order, which decides who
    // is on top when layer and order are equal, so the order of Add calls matters in a test.
    SpriteRenderer* Add(SpritePtr sprite, Vector3 pos, Vector2 size, int order = 0) {
        GameObject& go = rt.CreateObject("s");
        go.SetPosition(pos);
        auto* sr = go.AddComponent<SpriteRenderer>();
        sr->sprite = std::move(sprite);
        sr->size = size;
        sr->sortingOrder = order;
        return sr;
    }

    // Runs one whole frame and returns its picture. The capture stands between the step and
    // EndFrame, so it shows the state this step left. EXPECT is used because a fatal ASSERT cannot
    // stand in a function that returns a value.
    FrameImage Frame() {
        EXPECT_TRUE(backend->BeginFrame(rt));
        rt.Step(1.0f / 35.0f);
        FrameImage img;
        std::string error;
        EXPECT_TRUE(backend->CaptureFrame(img, error)) << error;
        backend->EndFrame(rt);
        return img;
    }

    // World position to the captured image's pixel (rows from the top); 96 pixels per unit.
    static Rgb At(const FrameImage& img, float wx, float wy) {
        // Pixel (270, 480) is the middle of the picture, so the position is really relative to the
        // camera. Rows grow downwards, hence the minus: (2, 2) lands on column 462, row 288.
        int x = static_cast<int>(270 + wx * 96), y = static_cast<int>(480 - wy * 96);
        return RgbOf(img.At(x, y));
    }

    // Members are destroyed in reverse order, so the back end goes before the runtime it was
    // created with. Keep rt declared first.
    Runtime rt;
    SdlBackendSettings settings;
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, GameAreaKeepsTheDesignSizeAndFeedsTheScreen) {
    EXPECT_EQ(backend->GameArea().w, 540);
    EXPECT_EQ(backend->GameArea().h, 960);
    // The back end passes its area on to the runtime's screen, so code that asks the screen lays
    // itself out in the same 540 x 960 pixels.
    EXPECT_EQ(rt.GetScreen().width, 540);
    EXPECT_EQ(rt.GetScreen().height, 960);
    EXPECT_FALSE(backend->RendererName().empty());
}

TEST(SdlRenderPath, WithoutAGpuEveryChoiceEndsOnTheSoftwareFrameBuffer) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The setenv above does not overwrite, so a driver chosen outside is still in force here and
    // is read back before anything is expected of it.
    if (std::string(getenv("SDL_VIDEODRIVER")) != "dummy") GTEST_SKIP() << "a real display may have a GPU";
    for (RenderPath asked : {RenderPath::Auto, RenderPath::Software, RenderPath::Gpu}) {
        Runtime rt;
        SdlBackendSettings settings;
        settings.hidden = true;
        settings.renderPath = asked;
        std::string error;
        auto backend = SdlBackend::Create(rt, settings, error);
        ASSERT_TRUE(backend) << error;
        // Asking for the GPU path is no error when there is none: Create still succeeds, and
        // Path() tells what is used rather than what was asked for.
        EXPECT_EQ(backend->Path(), RenderPath::Software) << RenderPathName(asked);
        EXPECT_EQ(backend->RendererName(), "software") << RenderPathName(asked);
    }
    EXPECT_EQ(ParseRenderPath("gpu"), RenderPath::Gpu);
    // An unknown name gives an empty optional instead of falling back to Auto.
    EXPECT_EQ(ParseRenderPath("opengl"), std::nullopt);
}

// Each pair shares a centre, one sprite large and one small. The centre pixel shows who is on top,
// and a pixel near the large one's edge shows that the loser was drawn too. At (0.5, 0.5) blue,
// reaching 0.25, is left behind while red, reaching 0.75, is still there.
TEST_F(SdlBackendTest, DrawsSpritesInLayerOrderAndAgeThroughTheCamera) {
    // Higher order wins although created first.
    Add(Solid(0x0000FF), {0, 0}, {0.5f, 0.5f}, 5);
    Add(Solid(0xFF0000), {0, 0}, {1.5f, 1.5f}, 0);
    // Same order: the younger draws on top.
    Add(Solid(0x00FF00), {2, 2}, {1, 1}, 3);
    Add(Solid(0xFFFF00), {2, 2}, {0.5f, 0.5f}, 3);
    // A lower layer loses against any order.
    auto* under = Add(Solid(0xFF00FF), {-2, -2}, {1, 1}, 100);
    // The layer is compared before the order, so order 100 here still lies under order -100 in the
    // layer above.
    under->sortingLayer = -1;
    Add(Solid(0x00FFFF), {-2, -2}, {0.5f, 0.5f}, -100);
    // Hidden ones do not draw.
    Add(Solid(0xFFFFFF), {-2, 2}, {1, 1})->SetEnabled(false);
    // The second way to hide: the renderer stays enabled but its object is inactive. Both white
    // sprites must leave plain background behind.
    GameObject& off = Add(Solid(0xFFFFFF), {2, -2}, {1, 1})->gameObject();
    off.SetActive(false);

    FrameImage img = Frame();
    ASSERT_EQ(img.width, 540);
    EXPECT_TRUE(Near(At(img, 0, 0), {0, 0, 255}));
    EXPECT_TRUE(Near(At(img, 0.5f, 0.5f), {255, 0, 0}));
    EXPECT_TRUE(Near(At(img, 2, 2), {255, 255, 0}));
    EXPECT_TRUE(Near(At(img, 2.4f, 2.4f), {0, 255, 0}));
    EXPECT_TRUE(Near(At(img, -2, -2), {0, 255, 255}));
    EXPECT_TRUE(Near(At(img, -2.4f, -2.4f), {255, 0, 255}));
    EXPECT_TRUE(Near(At(img, -2, 2), {0x20, 0x40, 0x60}));
    EXPECT_TRUE(Near(At(img, 2, -2), {0x20, 0x40, 0x60}));
}

TEST_F(SdlBackendTest, FollowsTheCameraTintFlipRotationAndScale) {
    // The sprites below are all placed around world x = 1, so a back end that ignored the camera
    // would draw them 96 pixels too far right.
    Camera::Main()->gameObject().SetPosition({1, 0});
    // No size is given, so the sprite is expected at its own 2 x 1 units, from 16 x 8 pixels at 8
    // per unit.
    auto* flipped = Add(HalfAndHalf(), {1, 2}, {});
    flipped->flipX = true;
    auto* turned = Add(HalfAndHalf(), {1, 0}, {});
    turned->gameObject().SetRotationZ(90.0f);  // left half ends up below
    auto* tinted = Add(Solid(0xFFFFFF), {1, -2}, {1, 1});
    // The tint multiplies white to red, and alpha 0.5 over the background (32, 64, 96) gives about
    // (143, 32, 48).
    tinted->color = {1, 0, 0, 0.5f};
    auto* scaled = Add(Solid(0x00FF00), {1, -3.5f}, {0.25f, 0.25f});
    scaled->gameObject().SetLocalScale({4, 4, 1});

    FrameImage img = Frame();
    // The camera sits at x = 1, so world x = 1 is the middle of the picture.
    EXPECT_TRUE(Near(At(img, -0.5f, 2), {0, 0, 255}));
    EXPECT_TRUE(Near(At(img, 0.5f, 2), {255, 0, 0}));
    // A positive angle turns counterclockwise: the red half's direction (-1, 0) becomes (0, -1),
    // so red is looked for below the centre and blue above it.
    EXPECT_TRUE(Near(At(img, 0, -0.6f), {255, 0, 0}));
    EXPECT_TRUE(Near(At(img, 0, 0.6f), {0, 0, 255}));
    // Half-transparent red over the background.
    EXPECT_TRUE(Near(At(img, 0, -2), {(255 + 0x20) / 2, 0x40 / 2, 0x60 / 2}, 4));
    // A size of 0.25 times a scale of 4 reaches 0.5 from the centre. Without the scale it would
    // end at 0.125, and this pixel would show background.
    EXPECT_TRUE(Near(At(img, 0.45f, -3.5f), {0, 255, 0}));
}

TEST_F(SdlBackendTest, DrawsAGlossyBubbleAndText) {
    SpriteLibrary art;
    Add(art.FindSprite("bubble_1"), {0, 2}, {1, 1});
    GameObject& t = rt.CreateObject("text");
    t.SetPosition({0, -2});
    auto* tr = t.AddComponent<TextRenderer>();
    tr->text = "8888";
    tr->fontSize = 1.0f;
    tr->bold = true;
    tr->color = Color::Hex(0xFFFF00);

    FrameImage img = Frame();
    Rgb centre = At(img, 0, 2);
    // Palette channels run from 0 to 1, hence the factor 255 when they are compared with pixels.
    Color blue = Palette::BubbleColor(1);
    // Shaded, so not exact, but clearly the palette's blue.
    EXPECT_GT(centre.b, centre.r + 60);
    EXPECT_NEAR(centre.b, blue.b * 255, 70);
    // The bubble is one unit wide, so 1.5 units to the side must be untouched background.
    EXPECT_TRUE(Near(At(img, 1.5f, 2), {0x20, 0x40, 0x60}));

    int textPixels = 0;
    // World y = -2 is row 672, and a font size of 1 is 96 pixels, so this band is one font height
    // around the text's position.
    for (int y = 480 + 2 * 96 - 48; y < 480 + 2 * 96 + 48; ++y)
        for (int x = 120; x < 420; ++x) {
            Rgb p = RgbOf(img.At(x, y));
            // Loose limits let slightly blended glyph edges count as yellow, while the background,
            // with red 32, cannot.
            if (p.r > 200 && p.g > 200 && p.b < 120) ++textPixels;
        }
    EXPECT_GT(textPixels, 500);
}

// Counts this process's open descriptors through Linux's /proc. Listing the folder opens a
// descriptor as well, so the number is only good for comparing with another call.
int OpenFiles() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        n += entry.exists() ? 1 : 0;
    return n;
}

TEST_F(SdlBackendTest, TextAtManySizesKeepsOneOpenFontPerFace) {
    GameObject& t = rt.CreateObject("text");
    auto* tr = t.AddComponent<TextRenderer>();
    tr->text = "8888";
    tr->color = Color::Hex(0xFFFF00);
    // Counts yellow pixels over the whole picture, because the larger sizes spread far from the
    // centre.
    auto yellowPixels = [](const FrameImage& img) {
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                Rgb p = RgbOf(img.At(x, y));
                n += p.r > 200 && p.g > 200 && p.b < 120;
            }
        return n;
    };
    // Draws both faces once before counting, so that opening each font for the first time is not
    // taken for a leak.
    for (bool bold : {false, true}) {
        tr->bold = bold;
        tr->fontSize = 0.3f;
        Frame();
    }
    const int before = OpenFiles();
    int small = 0, large = 0;
    // Even steps are regular and odd ones bold, with sizes from 0.3 to 2.25, so the two faces keep
    // taking turns at sizes not drawn before.
    for (int step = 0; step < 40; ++step) {
        tr->bold = step % 2 == 1;
        tr->fontSize = 0.3f + 0.05f * static_cast<float>(step);
        const int pixels = yellowPixels(Frame());
        if (step == 0) small = pixels;
        // Step 38 is even like step 0, so both counts come from the regular face. Its size is 2.2
        // against 0.3, about 54 times the area, so a factor of 4 is easily passed unless the
        // glyphs stay small.
        if (step == 38) large = pixels;
    }
    EXPECT_LE(OpenFiles(), before) << "a file opened per font size";
    EXPECT_GT(large, small * 4) << "every size is drawn at its own size";
}

TEST_F(SdlBackendTest, TextAlignsOnItsPositionInWorldOrScreenSpace) {
    struct Case {
        TextAlignment alignment;
        bool screenSpace;
        bool expectLeft, expectRight;  // text pixels left / right of the anchor column
    };
    const Case cases[] = {{TextAlignment::Left, false, false, true},
                          {TextAlignment::Right, false, true, false},
                          {TextAlignment::Center, false, true, true},
                          {TextAlignment::Left, true, false, true}};
    GameObject& go = rt.CreateObject("text");
    auto* tr = go.AddComponent<TextRenderer>();
    tr->text = "0000";
    tr->color = Color::White();
    for (const Case& c : cases) {
        // Labels a failure with the alignment's number in tens and the space in units, so a last
        // digit of 1 means screen space.
        SCOPED_TRACE(static_cast<int>(c.alignment) * 10 + c.screenSpace);
        tr->alignment = c.alignment;
        tr->screenSpace = c.screenSpace;
        // World (0, 0) and screen pixel (270, 480) are the same spot.
        go.SetPosition(c.screenSpace ? Vector3{270, 480} : Vector3{0, 0});
        // World text is measured in units and screen text in pixels; 0.5 x 96 = 48 makes both the
        // same height, so one search box serves all cases.
        tr->fontSize = c.screenSpace ? 48.0f : 0.5f;
        FrameImage img = Frame();
        bool left = false, right = false;
        for (int y = 440; y < 520; ++y)
            for (int x = 150; x < 390; ++x) {
                Rgb p = RgbOf(img.At(x, y));
                // The text is white and the background's red is only 32, so the red channel alone
                // tells them apart.
                if (p.r < 200) continue;
                // Columns 268 to 272 are ignored, because a glyph's soft edge may touch the anchor
                // column without the text being on the wrong side.
                if (x < 268) left = true;
                if (x > 272) right = true;
            }
        EXPECT_EQ(left, c.expectLeft);
        EXPECT_EQ(right, c.expectRight);
    }
}

TEST_F(SdlBackendTest, TextShadowDrawsBehindAndOffset) {
    GameObject& go = rt.CreateObject("text");
    auto* tr = go.AddComponent<TextRenderer>();
    tr->text = "I";
    tr->fontSize = 2.0f;
    tr->bold = true;
    tr->color = Color::Hex(0xFFFF00);
    tr->shadow = true;
    tr->shadowColor = Color::Hex(0xFF0000);
    // World y points up, so the negative y moves the shadow down the picture.
    tr->shadowOffset = {0.2f, -0.2f};
    FrameImage img = Frame();
    // Collects how many pixels matched, their leftmost column and their lowest row. The start
    // values lie outside the picture, so the first pixel added replaces both.
    struct Box {
        int count = 0, minX = 9999, maxY = -1;
        void Add(int x, int y) { ++count, minX = std::min(minX, x), maxY = std::max(maxY, y); }
    } yellow, red;
    for (int y = 300; y < 660; ++y)
        for (int x = 150; x < 400; ++x) {
            Rgb p = RgbOf(img.At(x, y));
            // The limits are strict on purpose: an edge pixel mixed from yellow and red, such as
            // (255, 128, 0), counts for neither and cannot shift a box.
            if (p.r > 230 && p.g > 230 && p.b < 60) yellow.Add(x, y);
            if (p.r > 230 && p.g < 40 && p.b < 40) red.Add(x, y);
        }
    // The minimum counts come first, as the edges of an empty box would still be its start values
    // and the differences below would mean nothing.
    EXPECT_GT(yellow.count, 300);
    EXPECT_GT(red.count, 100);
    // 0.2 of a 192-pixel font: about 38 pixels right and down.
    EXPECT_NEAR(red.minX - yellow.minX, 38, 3);
    EXPECT_NEAR(red.maxY - yellow.maxY, 38, 3);
}

// The software frame buffer keeps its picture and only the boxes that changed are painted again:
// after frames of scaled, turned, tinted and clipped movement the picture must be the very one that
// painting the frame whole gives.
TEST_F(SdlBackendTest, RepaintingOnlyWhatChangedShowsTheSameFrameAsPaintingItWhole) {
    // Only the software path keeps its picture between frames, so on another path the comparison
    // would prove nothing.
    ASSERT_EQ(backend->Path(), RenderPath::Software);
    SpriteLibrary art;
    // 5.625 x 10 units fill the 540 x 960 picture exactly, so every changed box has textured
    // background to bring back.
    Add(art.FindSprite("background_1"), {0, 0}, {5.625f, 10.0f});
    std::vector<SpriteRenderer*> bubbles;
    // Neighbours lie 0.55 across and 0.8 up from each other but are 0.9 in size, so their boxes
    // overlap: repainting one has to repaint parts of others, in the right order.
    for (int i = 0; i < 8; ++i) {
        bubbles.push_back(Add(art.FindSprite("bubble_" + std::to_string(i % 5 + 1)),
                              {-2.0f + 0.55f * static_cast<float>(i), -3.0f + 0.8f * static_cast<float>(i)},
                              {0.9f, 0.9f}, i % 3));
    }
    // A see-through sprite painted again over its own old picture would come out denser, so what
    // lies beneath has to be renewed first.
    bubbles[2]->color = {1, 1, 1, 0.6f};
    GameObject& label = rt.CreateObject("label");
    label.SetPosition({0, 3.5f});
    auto* score = label.AddComponent<TextRenderer>();
    score->fontSize = 0.6f;
    score->shadow = true;
    Canvas& canvas = CreateCanvas(rt, "ui");
    RectTransform& view = CreateUIElement(rt, "view", canvas.gameObject(), {300, 160}, {0, -300});
    view.gameObject().AddComponent<UIImage>()->color = Color::Hex(0x303050, 0.7f);
    // The mask clips what is inside the view, which tests that a repainted box respects the
    // clipping too.
    view.gameObject().AddComponent<RectMask>();
    RectTransform& row = CreateUIElement(rt, "row", view.gameObject(), {220, 60}, {0, 0});
    auto* panel = row.gameObject().AddComponent<UIImage>();
    panel->sprite = art.FindSprite("panel");
    panel->type = ImageType::Sliced;
    panel->border = {12, 12, 12, 12};
    auto* caption = row.gameObject().AddComponent<UIText>();
    caption->fontSize = 26;

    int differing = 0;
    for (int frame = 0; frame < 24; ++frame) {
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            GameObject& go = bubbles[i]->gameObject();
            // The even bubbles drift by about 3.6 pixels across, so they mostly lie between whole
            // pixels, and a box rounded too tightly would leave a trail.
            if (i % 2 == 0)
                go.SetPosition(go.Position() + Vector3{0.037f, 0.011f * static_cast<float>(i), 0});
            // Bubble 3 only turns and bubble 5 only widens, so their boxes change while their
            // positions do not.
            if (i == 3) go.SetRotationZ(7.5f * static_cast<float>(frame));
            if (i == 5) go.SetLocalScale(Vector3{1.0f + 0.03f * static_cast<float>(frame), 1, 1});
        }
        // The score grows from "0" to "2625", so the box of the text and its shadow changes with
        // the content.
        if (frame % 3 == 0) score->text = std::to_string(frame * 125);
        // Bubble 1 never moves, so the new order alone has to get its place painted again.
        if (frame == 10) bubbles[1]->sortingOrder = 7;  // jumps in front of its neighbours
        // The row travels 207 in a view only 160 high, so the mask has to cut it on some frames.
        row.anchoredPosition.y = -70.0f + 9.0f * static_cast<float>(frame);
        caption->text = "row " + std::to_string(frame / 4);

        ASSERT_TRUE(backend->BeginFrame(rt));
        rt.Step(1.0f / 35.0f);
        // Compares on frames 3, 7, 11 and so on up to 23. The three frames between leave time for
        // leftovers to pile up.
        if (frame % 4 == 3) {
            FrameImage partial, whole;
            std::string error;
            ASSERT_TRUE(backend->CaptureFrame(partial, error)) << error;
            // Nothing is stepped between the two captures, so both show the same state and any
            // difference comes from the way of painting.
            backend->DrawFrame(true);
            ASSERT_TRUE(backend->CaptureFrame(whole, error)) << error;
            // No tolerance here: even one pixel that is off by one level counts.
            for (std::size_t p = 0; p < partial.pixels.size(); ++p)
                differing += partial.pixels[p] != whole.pixels[p];
        }
        backend->EndFrame(rt);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(SdlBackendTest, SavesTheFrameAsPng) {
    Add(Solid(0xFF8800), {0, 0}, {2, 2});
    ASSERT_TRUE(backend->BeginFrame(rt));
    rt.Step(1.0f / 35.0f);
    auto path = std::filesystem::temp_directory_path() / "qv_sdl_test_shot.png";
    std::string error;
    // The shot is taken before EndFrame, while the frame is still open.
    ASSERT_TRUE(backend->SaveScreenshot(path.string(), error)) << error;
    backend->EndFrame(rt);
    std::ifstream f(path, std::ios::binary);
    // Zeroed first, so a file that is too short fails the comparison instead of leaving unset
    // bytes in it.
    char sig[8] = {};
    f.read(sig, 8);
    // A PNG file starts with one non-text byte and then the letters PNG, hence the offset of 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    // A path that cannot be written is reported by false and a message naming it, not by an
    // exception.
    EXPECT_FALSE(backend->SaveScreenshot("/nonexistent-folder/x.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
    std::filesystem::remove(path);
}

// A window wider than the game's aspect: the area sits in the middle with bars left and right.
TEST(SdlBackendInput, PointerLandsInTheLetterboxedAreaWithYUp) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Runtime rt;
    SdlBackendSettings s;
    s.hidden = true;
    s.frameRate = 0;
    s.windowWidth = 800;
    s.windowHeight = 960;
    std::string error;
    auto b = SdlBackend::Create(rt, s, error);
    ASSERT_TRUE(b) << error;
    // The height fits as it is, so the 260 spare columns are split evenly: (800 - 540) / 2 = 130.
    EXPECT_EQ(b->GameArea().x, 130);
    EXPECT_EQ(b->GameArea().w, 540);
    Input& in = rt.GetInput();
    // A failed ASSERT leaves only this lambda, and the test goes on with its next line.
    auto frame = [&] {
        ASSERT_TRUE(b->BeginFrame(rt));
        rt.Step(1.0f / 35.0f);
        b->EndFrame(rt);
    };

    // Window pixels count from the top left: x is 140 - 130 = 10 in the area, and y turns over to
    // 960 - 100 = 860.
    b->PushMouse(140, 100, true);
    frame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.MousePosition(), Vector2(10, 860));
    // The mouse also counts as a touch, so code that listens for touches works with a mouse.
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // No new event arrives, so the button stays held but is no longer newly pressed.
    frame();
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    b->PushMouse(140, 100, false);
    frame();
    EXPECT_TRUE(in.GetMouseButtonUp(0));

    // A click faster than a frame is still a press, then a release on the next frame.
    b->PushMouse(400, 500, true);
    b->PushMouse(400, 500, false);
    frame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.MousePosition(), Vector2(270, 460));
    frame();
    EXPECT_TRUE(in.GetMouseButtonUp(0));

    // Keys follow the same rule as the quick click: the press is seen first and the release waits
    // for the next frame.
    b->PushKey(Key::Escape, true);
    b->PushKey(Key::Escape, false);
    frame();
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    frame();
    EXPECT_FALSE(in.GetKey(Key::Escape));
    EXPECT_TRUE(in.GetKeyUp(Key::Escape));

    // Closing makes BeginFrame return false and asks the runtime to quit, so a frame loop can stop
    // on either.
    b->PushWindowClose();
    EXPECT_FALSE(b->BeginFrame(rt));
    EXPECT_TRUE(rt.QuitRequested());
}

TEST(SdlBackendInput, TheFirstFingerIsThePointerAndOthersAreExtraTouches) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Runtime rt;
    SdlBackendSettings s;
    s.hidden = true;
    s.frameRate = 0;
    std::string error;
    auto b = SdlBackend::Create(rt, s, error);
    ASSERT_TRUE(b) << error;
    Input& in = rt.GetInput();
    auto frame = [&] {
        ASSERT_TRUE(b->BeginFrame(rt));
        rt.Step(1.0f / 35.0f);
        b->EndFrame(rt);
    };
    // Finger positions are fractions of the window from the top left. With no bars, x is 0.5 x 540
    // = 270 and y is (1 - 0.25) x 960 = 720.
    b->PushFinger(7, 0.5f, 0.25f, true);
    frame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.MousePosition(), Vector2(270, 720));
    b->PushFinger(8, 0.1f, 0.9f, true);
    frame();
    ASSERT_EQ(in.TouchCount(), 2);
    // 0.1 x 540 = 54 and (1 - 0.9) x 960 = 96; the newer finger comes after the first in the list.
    EXPECT_EQ(in.GetTouch(1).position, Vector2(54, 96));
    // The second finger lifting leaves the first one holding the pointer.
    b->PushFinger(8, 0.1f, 0.9f, false);
    frame();
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_EQ(in.TouchCount(), 1);
    b->PushFinger(7, 0.5f, 0.25f, false);
    frame();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
}

TEST(SdlBackendFonts, MissingFontNamesThePackage) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Runtime rt;
    SdlBackendSettings s;
    s.hidden = true;
    s.fontPath = "/no/such/folder/DejaVuSans.ttf";
    std::string error;
    // A missing font makes Create fail as a whole, with a null result. The message has to name
    // both the package to install and the path that was tried.
    auto b = SdlBackend::Create(rt, s, error);
    EXPECT_FALSE(b);
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
    EXPECT_NE(error.find(s.fontPath), std::string::npos) << error;
}

}  // namespace
}  // namespace qv
