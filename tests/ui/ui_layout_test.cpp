// Anchored rectangles on a scaled canvas: where elements land on the screen, how they follow the
// screen and their parents, and how moving the object moves the anchored position.

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "ui_test_scene.h"

namespace qv::uitest {
namespace {

void ExpectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 0.01f);
    EXPECT_NEAR(r.y, want.y, 0.01f);
    EXPECT_NEAR(r.width, want.width, 0.01f);
    EXPECT_NEAR(r.height, want.height, 0.01f);
}

using UiLayout = UiScene;

TEST_F(UiLayout, CanvasFitsTheDesignSizeToTheScreen) {
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(canvas->Size().x, 540.0f);
    EXPECT_FLOAT_EQ(canvas->Size().y, 960.0f);
    ExpectRect(canvas->gameObject().GetComponent<RectTransform>()->ScreenRect(), {0, 0, 1080, 1920});

    // A wider screen matched half by width, half by height, on a log scale: sqrt(2 * 1).
    rt.GetScreen().width = 1080;
    rt.GetScreen().height = 960;
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(2.0f), 1e-5f);
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
    EXPECT_FLOAT_EQ(canvas->Size().x, 720.0f);
}

TEST_F(UiLayout, AnchoredRectanglesLandInScreenPixels) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect screen;
    };
    const Case cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {440, 910, 200, 100}},
        {"offset from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -20},
         {100, 50},
         {460, 870, 200, 100}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {100, 50},
         {40, 1760, 200, 100}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 40}, {920, 0, 160, 80}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {40, 100, 1000, 1720}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 1680, 1080, 240}},
    };
    for (const Case& c : cases) {
        RectTransform& r = CreateUIElement(rt, c.what, canvas->gameObject());
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.sizeDelta;
        SCOPED_TRACE(c.what);
        ExpectRect(r.ScreenRect(), c.screen);
    }
}

TEST_F(UiLayout, ChildrenFollowTheirParentsRectangleAndScale) {
    RectTransform& panel = CreateUIElement(rt, "panel", canvas->gameObject(), {400, 600}, {0, 100});
    RectTransform& footer = CreateUIElement(rt, "footer", panel.gameObject());
    footer.SetAnchors({0, 0}, {1, 0});
    footer.pivot = {0.5f, 0};
    footer.sizeDelta = {-20, 60};
    footer.anchoredPosition = {0, 10};
    // Panel: 800 x 1200 px centred 200 px above the middle -> x 140..940, y 560..1760.
    ExpectRect(footer.ScreenRect(), {160, 580, 760, 120});

    // Scaling the panel (a window's opening animation) scales the child around the panel's pivot.
    panel.gameObject().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(footer.ScreenRect(), {350, 870, 380, 60});

    // A resized screen moves the stretched footer with the canvas.
    panel.gameObject().SetLocalScale({1, 1, 1});
    rt.GetScreen().width = 540;
    rt.GetScreen().height = 960;
    ExpectRect(footer.ScreenRect(), {80, 290, 380, 60});
}

TEST_F(UiLayout, MovingTheObjectMovesTheAnchoredPosition) {
    RectTransform& r = CreateUIElement(rt, "label", canvas->gameObject(), {100, 100}, {50, 0});
    r.SetAnchors({1, 1}, {1, 1});
    const Rect before = r.ScreenRect();
    // World space under a canvas is screen pixels: moving by 100 px moves by 50 canvas units.
    GameObject& go = r.gameObject();
    go.SetPosition(go.Position() + Vector3{100, -40, 0});
    const Rect after = r.ScreenRect();
    EXPECT_NEAR(after.x - before.x, 100.0f, 0.01f);
    EXPECT_NEAR(after.y - before.y, -40.0f, 0.01f);
    EXPECT_NEAR(r.anchoredPosition.x, 100.0f, 0.01f);
    EXPECT_NEAR(r.anchoredPosition.y, -20.0f, 0.01f);
    // And the anchors still hold after the move: the element stays tied to the top-right corner.
    rt.GetScreen().width = 540;
    rt.GetScreen().height = 960;
    // Pivot at the right edge plus 100 units, half the width beyond it.
    EXPECT_NEAR(r.ScreenRect().xMax(), 690.0f, 0.01f);
    EXPECT_NEAR(r.ScreenRect().yMax(), 960.0f - 20.0f + 50.0f, 0.01f);
}

TEST_F(UiLayout, AnotherParentKeepsThePlaceOnScreen) {
    RectTransform& left = CreateUIElement(rt, "left", canvas->gameObject(), {200, 200}, {-100, 0});
    RectTransform& right = CreateUIElement(rt, "right", canvas->gameObject(), {200, 200}, {100, 0});
    RectTransform& item = CreateUIElement(rt, "item", left.gameObject(), {20, 20}, {10, 10});
    Frame();  // the new parent has been laid out, as it has in any frame after it was made
    const Rect before = item.ScreenRect();
    item.gameObject().SetParent(&right.gameObject());
    ExpectRect(item.ScreenRect(), before);
    EXPECT_NEAR(item.anchoredPosition.x, -190.0f, 0.01f);
    EXPECT_NEAR(item.anchoredPosition.y, 10.0f, 0.01f);
    // From then on it moves with its new parent.
    right.anchoredPosition.x += 50;
    EXPECT_NEAR(item.ScreenRect().x, before.x + 100.0f, 0.01f);
}

}  // namespace
}  // namespace qv::uitest
