// The scroll view: dragging, gliding on, coming back inside its bounds, and normalized positions.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "ui_test_scene.h"

namespace qv::uitest {
namespace {

// A 400 x 600 viewport centred on the canvas holding a 400 x 2000 column pinned to its top.
class UiScroll : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        RectTransform& view = CreateUIElement(rt, "view", canvas->gameObject(), {400, 600});
        view.gameObject().AddComponent<UIImage>();
        view.gameObject().AddComponent<RectMask>();
        scroll = view.gameObject().AddComponent<ScrollRect>();
        content = &CreateUIElement(rt, "content", view.gameObject(), {0, 2000});
        content->SetAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1.0f};
        scroll->content = content;
        // A row button near the bottom of the content, hidden below the viewport at first.
        row = AddButton("row", content->gameObject(), {0, -1900}, {300, 80});
        row->rectTransform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        row->onClick.Add([this] { ++rowClicks; });
    }
    // Content offset: 0 at the top, 1400 at the bottom (content height minus view height).
    float Scrolled() const { return content->anchoredPosition.y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* row = nullptr;
    int rowClicks = 0;
};

TEST_F(UiScroll, DragMovesTheContentAndInertiaSettlesInsideTheBounds) {
    Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    // A quick upward flick of 300 canvas units (600 px) over 5 frames.
    Drag(Screen({0, -200}), Screen({0, 100}), 5);
    EXPECT_NEAR(Scrolled(), 300.0f, 0.5f);
    Up(Screen({0, 100}));
    EXPECT_GT(scroll->Velocity().y, 100.0f);
    const float atRelease = Scrolled();
    Frame(5);
    EXPECT_GT(Scrolled(), atRelease);  // glides on
    Frame(400);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    EXPECT_GE(Scrolled(), 0.0f);
    EXPECT_LE(Scrolled(), 1400.0f);

    // Pulled far past the top: it stretches less than the finger moves and springs back.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Drag(Screen({0, 200}), Screen({0, -250}), 6);
    const float pulled = Scrolled();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -450.0f);
    Up(Screen({0, -250}));
    Frame(200);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(UiScroll, ClampedContentNeverLeavesItsBounds) {
    scroll->movementType = MovementType::Clamped;
    Frame();
    Drag(Screen({0, 200}), Screen({0, -250}), 6);
    EXPECT_FLOAT_EQ(Scrolled(), 0.0f);
    Up(Screen({0, -250}));
    // A long flick to the far end stops at the bottom edge.
    for (int i = 0; i < 3; ++i) {
        Drag(Screen({0, -250}), Screen({0, 250}), 3);
        Up(Screen({0, 250}));
    }
    Frame(300);
    EXPECT_FLOAT_EQ(Scrolled(), 1400.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(UiScroll, NormalizedPositionRoundTripsAndShowsAButton) {
    for (float v : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(v);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), v, 1e-4f) << v;
        EXPECT_NEAR(Scrolled(), (1.0f - v) * 1400.0f, 0.01f) << v;
    }
    // The row lies outside the viewport at the top position: masked, so a press there misses it.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Frame();
    const Vector2 rowScreen = row->rectTransform().ScreenRect().Center();
    Tap(rowScreen);
    EXPECT_EQ(rowClicks, 0);
    // Scrolled to the bottom, the row is in view and takes a tap.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frame(2);
    Tap(row->rectTransform().ScreenRect().Center());
    EXPECT_EQ(rowClicks, 1);
    EXPECT_NEAR(Scrolled(), 1400.0f, 0.01f);
}

TEST_F(UiScroll, TheWheelScrollsTheViewUnderThePointer) {
    scroll->movementType = MovementType::Clamped;
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frame();
    auto wheel = [this](Vector2 at, float steps) {
        rt.GetInput().SetPointer(false, at);
        rt.GetInput().SetScroll(steps);
        Frame();
        rt.GetInput().SetScroll(0.0f);
    };
    wheel(Screen({0, 0}), 1.0f);  // away from the user: what lies above comes into view
    EXPECT_NEAR(Scrolled(), 700.0f - 40.0f, 0.01f);
    wheel(Screen({0, 0}), -3.0f);
    EXPECT_NEAR(Scrolled(), 700.0f + 80.0f, 0.01f);
    wheel(Screen({0, 400}), 5.0f);  // beside the view: nothing
    EXPECT_NEAR(Scrolled(), 780.0f, 0.01f);
    wheel(Screen({0, 0}), 100.0f);  // clamped at the top
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
}

TEST_F(UiScroll, DraggingFromAButtonScrollsInsteadOfClicking) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frame();
    const Vector2 at = row->rectTransform().ScreenRect().Center();
    Drag(at, at + Vector2{0, -200}, 4);
    Up(at + Vector2{0, -200});
    EXPECT_EQ(rowClicks, 0);
    EXPECT_LT(Scrolled(), 1400.0f);
    // A small wobble under the drag threshold is still a tap.
    Frame(300);
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frame();
    const Vector2 now = row->rectTransform().ScreenRect().Center();
    Down(now);
    MoveTo(now + Vector2{3, 4});
    Up(now + Vector2{3, 4});
    EXPECT_EQ(rowClicks, 1);
}

// A list opens on one of its rows: the row comes to the middle of the view, as far as the ends
// allow, also while the window around the view still pops in from scale 0.
TEST_F(UiScroll, CenterOnBringsARowToTheMiddleWithinTheEnds) {
    scroll->movementType = MovementType::Clamped;
    Frame();
    struct Case {
        float rowMiddle;  // how far below the content's top the row's middle lies
        float scrolled;
    };
    for (const Case c : {Case{-1900, 1400}, Case{-1000, 1000 - 300}, Case{-40, 0}}) {
        SCOPED_TRACE(c.rowMiddle);
        row->rectTransform().anchoredPosition = {0, c.rowMiddle};
        scroll->SetVerticalNormalizedPosition(0.5f);
        scroll->gameObject().Parent()->SetLocalScale({0, 0, 1});
        scroll->CenterOn(row->rectTransform());
        scroll->gameObject().Parent()->SetLocalScale({1, 1, 1});
        EXPECT_NEAR(Scrolled(), c.scrolled, 0.5f);
    }
}

}  // namespace
}  // namespace qv::uitest
