// The play field's touch pad beneath the interface: a press on a control never reaches it.

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "presentation/ui/ui_touch_bridge.h"
#include "toolkit/touch/touch_manager.h"
#include "toolkit/touch/touch_pad.h"
#include "ui_test_scene.h"

namespace qv::uitest {
namespace {

class UiOverTouchPad : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        TouchManager::ClearUiHitTest();
        GameObject& cam = rt.CreateObject("camera");
        cam.SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        events->gameObject().AddComponent<UITouchBridge>();
        pad = rt.CreateObject("pad").AddComponent<TouchPad>();
        pad->ScreenPointerDownEvent.Add([this](const TouchPadEventArgs&) { ++padDowns; });
        button = AddButton("fire", canvas->gameObject(), {0, -300});
        button->onClick.Add([this] { ++clicks; });
    }
    void TearDown() override { TouchManager::ClearUiHitTest(); }

    TouchPad* pad = nullptr;
    Button* button = nullptr;
    int padDowns = 0;
    int clicks = 0;
};

TEST_F(UiOverTouchPad, APressOnAButtonNeverTouchesThePad) {
    Down(Screen({0, -300}));
    EXPECT_FALSE(pad->IsTouched());
    Up(Screen({0, -300}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(padDowns, 0);

    // Dragging from the button onto the open play field still belongs to the interface.
    Down(Screen({0, -300}));
    MoveTo(Screen({0, 200}));
    EXPECT_FALSE(pad->IsTouched());
    Up(Screen({0, 200}));
    EXPECT_EQ(padDowns, 0);

    // Beside the button the pad is touched as usual.
    Down(Screen({0, 200}));
    EXPECT_TRUE(pad->IsTouched());
    Up(Screen({0, 200}));
    EXPECT_EQ(padDowns, 1);
    EXPECT_EQ(clicks, 1);

    // A disabled button still covers the field.
    button->interactable = false;
    Tap(Screen({0, -300}));
    EXPECT_EQ(padDowns, 1);
}

TEST_F(UiOverTouchPad, TheHookGoesWithTheBridge) {
    EXPECT_TRUE(TouchManager::UiTakesPointer(Screen({0, -300})));
    EXPECT_FALSE(TouchManager::UiTakesPointer(Screen({0, 200})));
    rt.Destroy(&events->gameObject());
    Frame();
    EXPECT_FALSE(TouchManager::UiHitAt(Screen({0, -300})).has_value());
    Tap(Screen({0, -300}));
    EXPECT_EQ(padDowns, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace qv::uitest
