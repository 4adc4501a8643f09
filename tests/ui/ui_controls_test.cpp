// Buttons, toggles and sliders pressed through the pointer, as a player would.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/rect_mask.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_pointer_listener.h"
#include "platform/ui/ui_text.h"
#include "ui_test_scene.h"

namespace qv::uitest {
namespace {

using UiButtons = UiScene;

TEST_F(UiButtons, TheFrontMostButtonTakesTheClick) {
    int back = 0, front = 0, other = 0;
    Button* under = AddButton("under", canvas->gameObject(), {0, 0});
    Button* over = AddButton("over", canvas->gameObject(), {50, 0});  // later sibling: drawn on top
    under->onClick.Add([&] { ++back; });
    over->onClick.Add([&] { ++front; });

    Tap(Screen({30, 0}));  // where both lie
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    Tap(Screen({-80, 0}));  // only the one beneath
    EXPECT_EQ(back, 1);

    // A canvas of higher order wins over hierarchy order, even when made first.
    Canvas& top = CreateCanvas(rt, "top", 5);
    Button* onTop = AddButton("onTop", top.gameObject(), {-80, 0});
    onTop->onClick.Add([&] { ++other; });
    canvas->sortingOrder = 1;
    Tap(Screen({-80, 0}));
    EXPECT_EQ(other, 1);
    EXPECT_EQ(back, 1);
    // A clear, full-screen image blocks everything beneath it (a window's fader).
    RectTransform& fader = CreateUIElement(rt, "fader", top.gameObject());
    fader.Stretch();
    fader.gameObject().AddComponent<UIImage>()->color = Color::Clear();
    Tap(Screen({-80, 0}));
    Tap(Screen({30, 0}));
    EXPECT_EQ(other, 1);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(UiButtons, ClicksNeedAnInteractableButtonAndARelease) {
    int clicks = 0, beneath = 0;
    AddButton("beneath", canvas->gameObject(), {0, 0}, {500, 200})->onClick.Add([&] { ++beneath; });
    Button* b = AddButton("b", canvas->gameObject(), {0, 0});
    b->onClick.Add([&] { ++clicks; });
    const Vector2 on = Screen({0, 0});

    // Nothing before the release, one click at it.
    Down(on);
    Frame(3);
    EXPECT_EQ(clicks, 0);
    Up(on);
    EXPECT_EQ(clicks, 1);

    // Released outside: no click, even when the pointer comes back later without a press.
    Down(on);
    MoveTo(Screen({0, 300}));
    Up(Screen({0, 300}));
    Tap(Screen({0, 300}));
    EXPECT_EQ(clicks, 1);
    // Pressed outside and released over it: no click either.
    Down(Screen({0, 300}));
    MoveTo(on);
    Up(on);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(beneath, 0);

    // Disabled: no click, and the press does not fall through to what lies beneath.
    b->interactable = false;
    Tap(on);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(beneath, 0);
    // Disabled between press and release: no click.
    b->interactable = true;
    Down(on);
    b->interactable = false;
    Up(on);
    EXPECT_EQ(clicks, 1);
    // An inactive button is not there at all.
    b->interactable = true;
    b->gameObject().SetActive(false);
    Tap(on);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(beneath, 1);
    b->gameObject().SetActive(true);
    Tap(on);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiButtons, ACaptionPassesThePressToItsButton) {
    int clicks = 0;
    Button* b = AddButton("b", canvas->gameObject(), {0, 0});
    b->onClick.Add([&] { ++clicks; });
    RectTransform& caption = CreateUIElement(rt, "caption", b->gameObject());
    caption.Stretch();
    UIText* text = caption.gameObject().AddComponent<UIText>();
    text->raycastTarget = true;
    EXPECT_EQ(events->RaycastAt(Screen({0, 0}))->gameObject.Get(), &caption.gameObject());
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtons, LooksFollowTheState) {
    Button* b = AddButton("b", canvas->gameObject(), {0, 0});
    UIImage* img = b->gameObject().GetComponent<UIImage>();
    Frame();
    EXPECT_EQ(img->Tint(), b->colors.normalColor);
    Down(Screen({0, 0}));
    EXPECT_EQ(img->Tint(), b->colors.pressedColor);
    MoveTo(Screen({0, 400}));  // slid off: shown released, still owned
    EXPECT_EQ(img->Tint(), b->colors.normalColor);
    Up(Screen({0, 400}));
    b->interactable = false;
    Frame();
    EXPECT_EQ(img->Tint(), b->colors.disabledColor);
    EXPECT_EQ(img->DrawColor().a, b->colors.disabledColor.a);
}

TEST_F(UiButtons, AnyElementCanListenToTaps) {
    // A window's dimmed background over a button: taps on it close the window, not the button.
    int clicks = 0, closes = 0;
    AddButton("b", canvas->gameObject(), {0, 0})->onClick.Add([&] { ++clicks; });
    RectTransform& dim = CreateUIElement(rt, "dim", canvas->gameObject());
    dim.Stretch();
    dim.gameObject().AddComponent<UIImage>()->color = {0, 0, 0, 0.5f};
    auto* listener = dim.gameObject().AddComponent<UIPointerListener>();
    listener->PointerClickEvent.Add([&](const UIPointerEventData&) { ++closes; });
    Tap(Screen({0, 0}));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks, 0);
    dim.gameObject().SetActive(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtons, OneEventSystemPerSceneSendsTheClicks) {
    int clicks = 0;
    AddButton("b", canvas->gameObject(), {0, 0})->onClick.Add([&] { ++clicks; });
    UIEventSystem* second = rt.CreateObject("second").AddComponent<UIEventSystem>();
    EXPECT_EQ(UIEventSystem::Current(), events);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);  // not twice
    rt.Destroy(&events->gameObject());
    Frame();
    EXPECT_EQ(UIEventSystem::Current(), second);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
}

using UiToggles = UiScene;

TEST_F(UiToggles, OnlyTheUsersChangeIsAnnounced) {
    RectTransform& r = CreateUIElement(rt, "sound", canvas->gameObject(), {80, 80});
    r.gameObject().AddComponent<UIImage>();
    Toggle* t = r.gameObject().AddComponent<Toggle>();
    RectTransform& check = CreateUIElement(rt, "check", r.gameObject(), {60, 60});
    t->graphic = check.gameObject().AddComponent<UIImage>();
    std::vector<bool> heard;
    t->onValueChanged.Add([&](bool on) { heard.push_back(on); });

    t->SetIsOn(false);  // a stored setting loaded at start
    Frame();
    EXPECT_FALSE(t->IsOn());
    EXPECT_FALSE(t->graphic->Enabled());
    EXPECT_TRUE(heard.empty());

    Tap(Screen({0, 0}));
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(t->graphic->Enabled());
    Tap(Screen({0, 0}));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    t->SetIsOn(true, true);  // asked to announce
    t->SetIsOn(true, true);  // no change, nothing to announce
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    t->interactable = false;
    Tap(Screen({0, 0}));
    EXPECT_TRUE(t->IsOn());
    EXPECT_EQ(heard.size(), 3u);
}

class UiSliders : public UiScene {
protected:
    // A 400-unit track centred on the canvas with a fill area and a handle area.
    void SetUp() override {
        UiScene::SetUp();
        RectTransform& r = CreateUIElement(rt, "volume", canvas->gameObject(), {400, 40});
        slider = r.gameObject().AddComponent<Slider>();
        r.gameObject().AddComponent<UIImage>();
        RectTransform& fillArea = CreateUIElement(rt, "fillArea", r.gameObject());
        fillArea.Stretch();
        RectTransform& fill = CreateUIElement(rt, "fill", fillArea.gameObject());
        fill.sizeDelta = {};
        slider->fillRect = &fill;
        RectTransform& handleArea = CreateUIElement(rt, "handleArea", r.gameObject());
        handleArea.Stretch();
        RectTransform& handle = CreateUIElement(rt, "handle", handleArea.gameObject(), {30, 0});
        handle.gameObject().AddComponent<UIImage>();
        slider->handleRect = &handle;
        slider->onValueChanged.Add([this](float v) { heard.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(UiSliders, DragSetsTheValueAndClampsAtTheEnds) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->SetValue(5);
    EXPECT_TRUE(heard.empty());
    Frame();

    // Track: 800 px wide from x = 140 to 940. A press a quarter along sets 2.5.
    Down({340, 960});
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-4f);
    MoveTo({740, 960});
    MoveTo({2000, 960});  // far past the right end
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    MoveTo({-500, 700});  // past the left end and off the track
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    Up({-500, 700});
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 0.0f);

    // Fill and handle follow the value.
    slider->SetValue(7.5f);
    const Rect fill = slider->fillRect->ScreenRect();
    EXPECT_NEAR(fill.x, 140.0f, 0.01f);
    EXPECT_NEAR(fill.xMax(), 740.0f, 0.01f);
    EXPECT_NEAR(slider->handleRect->ScreenRect().Center().x, 740.0f, 0.01f);

    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    slider->SetValue(99.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
}

}  // namespace
}  // namespace qv::uitest
