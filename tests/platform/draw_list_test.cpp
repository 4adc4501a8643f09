// The frame as a draw list, built without a window: order of world and interface, culling, masks,
// nine-slice panels, fills, text layout, and which boxes a change of frame repaints.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/draw/draw_list_builder.h"
#include "platform/draw/repaint_regions.h"
#include "platform/draw/text_layout.h"
#include "platform/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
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

SpritePtr Picture(const char* name, int w = 10, int h = 10) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->width = w;
    s->height = h;
    s->pixels.assign(static_cast<std::size_t>(w * h), 0xFFFFFFFFu);
    s->pixelsPerUnit = static_cast<float>(w);
    return s;
}

// A 540 x 960 screen, a camera 10 units high (96 pixels a unit), the headless back end recording.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.GetScreen().width = 540;
        rt.GetScreen().height = 960;
        rt.CreateObject("cam").AddComponent<Camera>()->orthographicSize = 5.0f;
        backend.RecordDrawLists(rt);
    }

    SpriteRenderer* World(const char* name, Vector3 at, int order = 0, int layer = 0) {
        GameObject& go = rt.CreateObject(name);
        go.SetPosition(at);
        auto* sr = go.AddComponent<SpriteRenderer>();
        sr->sprite = Picture(name);
        sr->sortingOrder = order;
        sr->sortingLayer = layer;
        return sr;
    }
    UIImage* Image(const char* name, GameObject& parent, Vector2 size, Vector2 at) {
        RectTransform& r = CreateUIElement(rt, name, parent, size, at);
        auto* img = r.gameObject().AddComponent<UIImage>();
        img->sprite = Picture(name, 30, 30);
        return img;
    }
    const DrawList& Frame() {
        rt.Step(1.0f / 35.0f);
        return backend.LastDrawList();
    }
    // The pictures drawn, in order ("fill" for a plain fill, the text for a text).
    static std::vector<std::string> Names(const DrawList& list) {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.Commands()) {
            if (c.kind == DrawKind::Fill) out.push_back("fill");
            if (c.kind == DrawKind::Text) out.emplace_back(c.text);
            if (c.kind == DrawKind::Sprite || c.kind == DrawKind::Fan) out.push_back((*c.sprite)->name);
        }
        return out;
    }

    Runtime rt;
    HeadlessBackend backend;
};

using Seq = std::vector<std::string>;

TEST_F(DrawListTest, WorldSortsByLayerOrderAndAgeThenCanvasesInTheirOrderAndNothingOffScreen) {
    World("first", {0, 0}, 3);
    World("high", {0, 0}, 5);
    World("second", {1, 0}, 3);  // same order, seen later: drawn over the first
    World("below", {0, 1}, 100, -1);
    World("far", {40, 0}, 9);                           // outside the view
    World("hidden", {0, 0}, 9)->SetEnabled(false);      // switched off
    World("clear", {0, 0}, 9)->color = Color::Clear();  // invisible
    Canvas& front = CreateCanvas(rt, "front", 5);
    Canvas& back = CreateCanvas(rt, "back", 0);
    Image("front_panel", front.gameObject(), {100, 100}, {0, 0});
    Image("back_panel", back.gameObject(), {100, 100}, {0, 0});
    Image("off_panel", back.gameObject(), {100, 100}, {900, 0});

    EXPECT_EQ(Names(Frame()), (Seq{"fill", "below", "first", "second", "high", "back_panel", "front_panel"}));
    const DrawCommand& fill = backend.LastDrawList().Commands()[0];
    EXPECT_EQ(fill.bounds, (PixelBox{0, 0, 540, 960}));
    // One unit square around world (1, 0): 96 pixels, centred on the screen's middle row.
    const DrawCommand& second = backend.LastDrawList().Commands()[3];
    EXPECT_FLOAT_EQ(second.dst.x, 270 + 96 - 48);
    EXPECT_FLOAT_EQ(second.dst.y, 480 - 48);
    EXPECT_FLOAT_EQ(second.dst.w, 96);
}

TEST_F(DrawListTest, MasksClipTheirChildrenAndDropWhatTheyHide) {
    Canvas& canvas = CreateCanvas(rt, "c");
    // The canvas is 540 x 960 units on a screen of the same size: units are pixels.
    UIImage* viewport = Image("viewport", canvas.gameObject(), {200, 100}, {0, 0});
    viewport->gameObject().AddComponent<RectMask>();
    Image("inside", viewport->gameObject(), {50, 50}, {0, 0});
    Image("across", viewport->gameObject(), {100, 50}, {100, 0});
    Image("hidden", viewport->gameObject(), {50, 50}, {0, 300});
    UIImage* inner = Image("inner", viewport->gameObject(), {100, 100}, {-100, 0});
    inner->gameObject().AddComponent<RectMask>();
    Image("nested", inner->gameObject(), {40, 40}, {0, 0});

    const DrawList& list = Frame();
    EXPECT_EQ(Names(list), (Seq{"fill", "viewport", "inside", "across", "inner", "nested"}));
    const PixelBox mask{170, 430, 200, 100};
    for (const DrawCommand& c : list.Commands()) {
        if (c.kind == DrawKind::Fill || (*c.sprite)->name == "viewport") {
            EXPECT_FALSE(c.clipped);
        } else if ((*c.sprite)->name == "nested") {
            // Both masks at once: the inner one reaches left of the outer one.
            EXPECT_EQ(c.clip, (PixelBox{170, 430, 50, 100}));
        } else {
            EXPECT_TRUE(c.clipped);
            EXPECT_EQ(c.clip, mask);
            EXPECT_GE(c.bounds.x, mask.x);
            EXPECT_LE(c.bounds.Right(), mask.Right());
        }
    }
}

TEST_F(DrawListTest, SlicedPanelsKeepTheirBordersAndFillsShowTheirShare) {
    Canvas& canvas = CreateCanvas(rt, "c");
    UIImage* panel = Image("panel", canvas.gameObject(), {200, 100}, {0, 0});
    panel->type = ImageType::Sliced;
    panel->border = {10, 5, 10, 5};  // left, bottom, right, top in sprite pixels
    UIImage* bar = Image("bar", canvas.gameObject(), {100, 20}, {0, -200});
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(FillOrigin::Right);
    bar->fillAmount = 0.25f;
    UIImage* ring = Image("ring", canvas.gameObject(), {60, 60}, {0, 200});
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillAmount = 0.3f;

    const DrawList& list = Frame();
    std::vector<const DrawCommand*> parts;
    const DrawCommand *barCmd = nullptr, *ringCmd = nullptr;
    for (const DrawCommand& c : list.Commands()) {
        if (c.kind == DrawKind::Fill) continue;
        const std::string& name = (*c.sprite)->name;
        if (name == "panel") parts.push_back(&c);
        if (name == "bar") barCmd = &c;
        if (name == "ring") ringCmd = &c;
    }
    ASSERT_EQ(parts.size(), 9u);
    // Corners keep their pixels; the middle stretches over the rest.
    EXPECT_EQ(parts[0]->src, (PixelBox{0, 0, 10, 5}));
    EXPECT_FLOAT_EQ(parts[0]->dst.w, 10);
    EXPECT_FLOAT_EQ(parts[0]->dst.h, 5);
    EXPECT_EQ(parts[4]->src, (PixelBox{10, 5, 10, 20}));
    EXPECT_FLOAT_EQ(parts[4]->dst.w, 180);
    EXPECT_FLOAT_EQ(parts[4]->dst.h, 90);
    EXPECT_FLOAT_EQ(parts[8]->dst.x + parts[8]->dst.w, 370);

    // A quarter from the right: the picture's right quarter at the bar's right end.
    ASSERT_NE(barCmd, nullptr);
    EXPECT_EQ(barCmd->src, (PixelBox{22, 0, 8, 30}));
    EXPECT_FLOAT_EQ(barCmd->dst.x, 320 - 25);
    EXPECT_FLOAT_EQ(barCmd->dst.w, 25);

    // 30 % of a turn: the centre, the start and a corner every 45 degrees up to 108.
    ASSERT_NE(ringCmd, nullptr);
    EXPECT_EQ(ringCmd->kind, DrawKind::Fan);
    EXPECT_EQ(ringCmd->count, 5u);
    EXPECT_FLOAT_EQ(list.Vertices()[ringCmd->first].x, 270);
}

TEST_F(DrawListTest, TextsBreakIntoAlignedLinesAndWorldTextsSitOnTheirPosition) {
    Canvas& canvas = CreateCanvas(rt, "c");
    RectTransform& box = CreateUIElement(rt, "label", canvas.gameObject(), {200, 200}, {0, 0});
    auto* text = box.gameObject().AddComponent<UIText>();
    text->text = "one two three\nfour";
    text->fontSize = 20;
    text->alignment = TextAnchor::UpperLeft;
    GameObject& score = rt.CreateObject("score");
    score.SetPosition({0, -2});
    auto* tr = score.AddComponent<TextRenderer>();
    tr->text = "120";
    tr->fontSize = 0.5f;  // 48 pixels
    tr->alignment = TextAlignment::Right;

    const DrawList& list = Frame();
    // Fixed metrics: 11 pixels a character at 20, so "one two three" (143) fits in 200 and only the
    // newline breaks. The world text comes first, under the interface.
    EXPECT_EQ(Names(list), (Seq{"fill", "120", "one two three", "four"}));
    const DrawCommand& world = list.Commands()[1];
    EXPECT_FLOAT_EQ(world.dst.x + world.dst.w, 270);  // its right end on the position
    EXPECT_FLOAT_EQ(world.dst.y + world.dst.h / 2, 480 + 2 * 96);
    const DrawCommand& first = list.Commands()[2];
    const DrawCommand& second = list.Commands()[3];
    EXPECT_FLOAT_EQ(first.dst.x, 170);
    EXPECT_FLOAT_EQ(first.dst.y, 380);
    EXPECT_FLOAT_EQ(second.dst.x, 170);
    EXPECT_FLOAT_EQ(second.dst.y - first.dst.y, 23);  // line spacing 1.15 of 20, rounded

    // Narrower: the words wrap.
    box.sizeDelta = {100, 200};
    EXPECT_EQ(Names(Frame()), (Seq{"fill", "120", "one two", "three", "four"}));
}

TEST(TextLayout, BreaksAtNewlinesAndBetweenWordsWhereALineWouldNotFit) {
    struct Case {
        const char* text;
        bool wrap;
        float width;  // pixels; 10 per character at size 18 with fixed metrics (0.55 * 18 = 9.9)
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"short", true, 100, {"short"}},
        {"aa bb cc dd", true, 55, {"aa bb", "cc dd"}},
        {"aa bb cc dd", false, 55, {"aa bb cc dd"}},
        {"a verylongword b", true, 40, {"a", "verylongword", "b"}},
        {"one\n\ntwo", true, 100, {"one", "", "two"}},
        {"", true, 100, {""}},
    };
    FixedTextMetrics metrics;
    std::vector<std::string> lines{"stale"};
    for (const Case& c : cases) {
        BreakLines(c.text, {18, false, c.wrap, c.width}, metrics, lines);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

// Two lists differing as the case says; the boxes to repaint must cover exactly what changed.
TEST(RepaintRegions, RepaintsWhatChangedAndNothingWhenNothingDid) {
    DrawList a, b;
    a.frame = b.frame = {0, 0, 540, 960};
    auto sprite = [](std::uint64_t id, float x, float y) {
        DrawCommand c;
        c.kind = DrawKind::Sprite;
        c.spriteId = id;
        c.dst = {x, y, 20, 20};
        return c;
    };
    RepaintRegions regions;
    auto fill = [&](DrawList& l, std::initializer_list<DrawCommand> cs) {
        l.Clear();
        for (const DrawCommand& c : cs) l.Add(c);
    };
    const DrawCommand bg = [] {
        DrawCommand c;
        c.dst = {0, 0, 540, 960};
        return c;
    }();
    fill(a, {bg, sprite(1, 10, 10), sprite(2, 100, 100), sprite(3, 300, 300)});
    regions.Update(a);
    EXPECT_EQ(regions.Boxes(), std::vector<PixelBox>{a.frame}) << "the first frame is painted whole";
    regions.Update(a);
    EXPECT_TRUE(regions.Unchanged());

    // One sprite moves: its old and new place, nothing else.
    fill(b, {bg, sprite(1, 10, 10), sprite(2, 110, 100), sprite(3, 300, 300)});
    regions.Update(b);
    ASSERT_EQ(regions.Boxes().size(), 1u);
    EXPECT_EQ(regions.Boxes()[0], (PixelBox{99, 99, 32, 22}));

    // One sprite appears between two others, and one goes away.
    fill(a, {bg, sprite(1, 10, 10), sprite(4, 400, 10), sprite(2, 110, 100)});
    regions.Update(a);
    std::vector<PixelBox> boxes = regions.Boxes();
    std::sort(boxes.begin(), boxes.end(), [](const PixelBox& p, const PixelBox& q) { return p.x < q.x; });
    EXPECT_EQ(boxes, (std::vector<PixelBox>{{299, 299, 22, 22}, {399, 9, 22, 22}}));

    // Two sprites swap their drawing order: the same commands, in another order.
    fill(b, {bg, sprite(1, 10, 10), sprite(2, 110, 100), sprite(4, 400, 10)});
    regions.Update(b);
    EXPECT_FALSE(regions.Unchanged());

    // Everything moving is one repaint of the whole frame.
    DrawCommand big = bg;
    big.dst = {0, 0, 500, 900};
    fill(a, {sprite(9, 0, 0), big});
    regions.Update(a);
    EXPECT_EQ(regions.Boxes(), std::vector<PixelBox>{a.frame});
}

// The recording back end and its runtime end in either order (tests build them in any order): the
// back end never touches a runtime that is gone, nor a hook it no longer owns.
TEST(HeadlessRecording, TheBackEndAndItsRuntimeMayEndInEitherOrder) {
    {  // the runtime first, then the back end
        auto rt = std::make_unique<Runtime>();
        HeadlessBackend backend;
        backend.RecordDrawLists(*rt);
        rt->Step(1.0f / 35.0f);
        rt.reset();
    }
    {  // the back end first; the runtime steps on without it
        Runtime rt;
        auto backend = std::make_unique<HeadlessBackend>();
        backend->RecordDrawLists(rt);
        backend.reset();
        rt.Step(1.0f / 35.0f);
    }
    {  // the runtime took another hook: the back end leaves it in place
        Runtime rt;
        int drawn = 0;
        auto backend = std::make_unique<HeadlessBackend>();
        backend->RecordDrawLists(rt);
        rt.SetRenderHook([&drawn] { ++drawn; });
        backend.reset();
        rt.Step(1.0f / 35.0f);
        EXPECT_EQ(drawn, 1);
    }
    {  // recording another runtime lets go of the first
        Runtime first;
        Runtime second;
        auto backend = std::make_unique<HeadlessBackend>();
        backend->RecordDrawLists(first);
        backend->RecordDrawLists(second);
        backend.reset();
        first.Step(1.0f / 35.0f);
        second.Step(1.0f / 35.0f);
    }
}

}  // namespace
}  // namespace qv
