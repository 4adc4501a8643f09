#pragma once
// A runtime with one canvas and an event system, and a pointer driven frame by frame.

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"

namespace qv::uitest {

constexpr float kFrame = 1.0f / 35.0f;

class UiScene : public ::testing::Test {
protected:
    // Twice the design size, so canvas units and screen pixels differ.
    void SetUp() override {
        rt.GetScreen().width = 1080;
        rt.GetScreen().height = 1920;
        events = rt.CreateObject("EventSystem").AddComponent<UIEventSystem>();
        canvas = &CreateCanvas(rt, "Canvas");
    }

    // An image element with a button on it, at a canvas-unit position from the canvas centre.
    Button* AddButton(const std::string& name, GameObject& parent, Vector2 at, Vector2 size = {200, 80}) {
        RectTransform& r = CreateUIElement(rt, name, parent, size, at);
        r.gameObject().AddComponent<UIImage>();
        return r.gameObject().AddComponent<Button>();
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
    void Down(Vector2 screen) {
        rt.GetInput().SetPointer(true, screen);
        Frame();
    }
    void MoveTo(Vector2 screen) {
        rt.GetInput().SetPointer(true, screen);
        Frame();
    }
    void Up(Vector2 screen) {
        rt.GetInput().SetPointer(false, screen);
        Frame();
    }
    void Tap(Vector2 screen) {
        Down(screen);
        Up(screen);
    }
    // Drags in equal steps, one frame each.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    }
    // Screen pixels of a canvas-unit point measured from the canvas centre.
    Vector2 Screen(Vector2 canvasFromCentre) const { return Vector2{540, 960} + canvasFromCentre * 2.0f; }

    Runtime rt;
    UIEventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace qv::uitest
