// A canvas made before its scene's camera gets the camera once it exists, and keeps one it has.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "presentation/shell/canvas_set_cam.h"

namespace qv {
namespace {

TEST(CanvasSetCamTest, GivesTheMainCameraOnceItExistsAndKeepsAGivenOne) {
    Runtime rt;
    Canvas& early = CreateCanvas(rt, "Early");
    early.gameObject().AddComponent<CanvasSetCam>();
    rt.Step(0.02f);
    EXPECT_FALSE(early.worldCamera);

    auto* main = rt.CreateObject("Main Camera").AddComponent<Camera>();
    rt.Step(0.02f);
    EXPECT_EQ(early.worldCamera.Get(), main);

    Canvas& other = CreateCanvas(rt, "Other");
    auto* own = rt.CreateObject("Own Camera").AddComponent<Camera>();
    other.worldCamera = own;
    other.gameObject().AddComponent<CanvasSetCam>();
    rt.Step(0.02f);
    EXPECT_EQ(other.worldCamera.Get(), own);
}

}  // namespace
}  // namespace qv
